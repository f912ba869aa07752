#pragma once

#include "app/html/FormHtml.h"

#include <QWidget>

/// What a press of the left button takes hold of.
enum class TGrip { None, Moving, SizingLeft, SizingRight, SizingTop, SizingBottom };

/// What all placed controls share: the left button moves and sizes them, and the right button or the Menu
/// key asks for their properties. Each also derives from an ordinary widget, which keeps its own reactions.
class TFormControl {
public:
    virtual ~TFormControl() = default;

    QWidget& Widget() const { return FWidget; }
    virtual TFormElement Element() const = 0;

protected:
    explicit TFormControl(QWidget* widget);

    /// For a child that covers the widget, and so gets the mouse in its place.
    void WatchMouseOn(QWidget& surface);

    // Points are in the widget's own coordinates.
    virtual TGrip GripAt(QPoint) const { return TGrip::Moving; }
    virtual Qt::CursorShape CursorAt(QPoint) const { return Qt::ArrowCursor; }

    virtual void EditProperties() = 0;
    virtual void MouseReleased() {}

    bool IsHeld() const { return FGrip != TGrip::None; }

private:
    class TWatcher : public QObject {
    public:
        explicit TWatcher(TFormControl& control) : FControl(control) {}
        bool eventFilter(QObject* surface, QEvent* event) override;

    private:
        TFormControl& FControl;
    };

    // Each answers whether the event is used up.
    bool MouseDown(const QMouseEvent& event);
    bool MouseMove(const QMouseEvent& event, QWidget& surface);
    bool MouseUp();
    bool AskForProperties();

    void DragTo(QPoint mouse);

    QWidget& FWidget;
    TWatcher FWatcher{*this};
    TGrip FGrip = TGrip::None;
    QPoint FGrabPoint;
    bool FMovedSincePress = false;
};
