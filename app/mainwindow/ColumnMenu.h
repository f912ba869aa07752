#pragma once

#include <QWidget>

class QStyleOptionMenuItem;

/// A pop-up menu in two columns; its items are the widget's actions.
///
/// Qt's own menu starts a new column only where the screen ends, and takes no click below a margin that would
/// bring that end up. So this one lays its items out itself, lets the style draw them as it draws any menu,
/// and serves the mouse and the keys as a menu does. While it is up, every key is its own.
class TColumnMenu : public QWidget {
    Q_OBJECT

public:
    explicit TColumnMenu(QWidget* owner);

    /// The item at the top of the second column.
    void StartColumnAt(QAction* item);
    void PopUpAt(const QPoint& position);

    /// Where the item lies in the menu; an empty rectangle for one that it does not hold.
    QRect ActionGeometry(const QAction* item) const;
    /// The highlighted item, or null.
    QAction* ActiveAction() const;

    QSize sizeHint() const override;

protected:
    void actionEvent(QActionEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void LayOut() const;
    QStyleOptionMenuItem ItemOption(qsizetype index) const;
    /// The index of the item at the point, or -1.
    qsizetype ItemAt(const QPoint& point) const;
    bool IsChoosable(qsizetype index) const;
    void Highlight(qsizetype index);
    /// The next item that can be chosen, going up or down from the highlighted one and round at the ends.
    qsizetype NextChoosable(int step) const;
    /// The item beside the highlighted one in the next column to the right (step 1) or to the left (-1).
    qsizetype Beside(int step) const;
    void Choose(qsizetype index);
    void ShowHint(const QString& hint);

    QAction* FColumnStart = nullptr;
    qsizetype FActive = -1;
    QPoint FOpenedAt;
    /// A button released where the menu opened is the end of the click that opened it, and chooses nothing.
    bool FMayChooseByRelease = false;

    mutable bool FLaidOut = false;
    mutable QList<QRect> FPlaces;
    mutable QSize FSize;
    mutable int FShortcutWidth = 0;
};
