#pragma once

#include "app/document/MDIChild.h"

#include <QMdiArea>

/// The part of the main window in which the document windows lie.
class TDocumentArea : public QMdiArea {
    Q_OBJECT

public:
    TDocumentArea();

    /// Takes the window over, shows it and makes it the active one.
    void Add(TMDIChild* document, bool maximized);

    /// Null when there is none. It stays the active one while the program is in the background.
    TMDIChild* Active() const;
    /// Oldest first. An entry becomes null when its window is closed.
    QList<QPointer<TMDIChild>> Documents() const;

    /// Gives it the keyboard, unless it is an icon.
    void FocusActive();

    void Cascade();
    /// One above the other, and in several columns when there are many.
    void Tile();
    void ArrangeIcons();
    void MinimizeAll();
    /// A window that refuses stays open, and the others are still asked.
    void CloseAll();

    /// Keeps a list of the document windows at the foot of a menu.
    void ListWindowsIn(QMenu& menu);

    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// The windows that are not icons, each brought back from being maximised.
    QList<QMdiSubWindow*> RestoreOpenWindows();
    /// Lines the icons up in rows from the bottom, all within the area, and returns the room above them.
    QRect LineUpIcons();
    QSize UsualWindowSize() const;
    QSize CascadedSize(const QWidget& frame, const QSize& room) const;
};
