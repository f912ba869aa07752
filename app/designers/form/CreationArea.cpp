/*
 * Manages a scrollable sheet that holds the placed controls and reports where a new one is wanted.
 * Mouse presses on the sheet and the space bar both end in the Pressed signal; Place then takes a
 * control and a position in sheet coordinates. The sheet's events arrive through eventFilter,
 * which also refits the sheet and paints its dots.
 */
#include "app/designers/form/CreationArea.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace {

constexpr int DotSpacing = 12;

} // namespace

TCreationArea::TCreationArea()
{
    setMinimumSize(333, 337);
    // Lets the sheet fill a larger view, while its minimum size, set in FitToControls, brings up
    // the scroll bars.
    setWidgetResizable(true);
    FSheet->setBackgroundRole(QPalette::Button);
    setWidget(FSheet); // which also makes the area an event filter of the sheet
}

void TCreationArea::SetReadyToPlace(bool isReady)
{
    if (isReady)
        FSheet->setCursor(Qt::DragCopyCursor);
    else
        FSheet->unsetCursor();
}

void TCreationArea::Place(QWidget& control, QPoint position)
{
    // Listed before the new control joins, or it could be told to follow itself in the tab order.
    const QList<QWidget*> earlier = FSheet->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    control.setParent(FSheet);
    control.move(position);
    // Has to precede FitToControls, since childrenRect leaves out hidden children.
    control.show();
    setTabOrder(earlier.isEmpty() ? this : earlier.last(), &control);
    FitToControls();
    // Not at once: the scroll bars that this may call for have yet to take their room.
    QTimer::singleShot(0, &control, [this, place = control.geometry()] {
        // Half the size plus a margin around the centre: a control 121 wide asks for 60 + 12 = 72
        // pixels to either side. With the control as its context, the timer's call is dropped if
        // the control is deleted first.
        ensureVisible(place.center().x(), place.center().y(), place.width() / 2 + DotSpacing,
                      place.height() / 2 + DotSpacing);
    });
}

void TCreationArea::FitToControls()
{
    const QRect used = FSheet->childrenRect();
    // A rightmost pixel of 99 gives a minimum width of 111. The lower bound catches controls that
    // lie at negative positions.
    FSheet->setMinimumSize(QSize(used.right() + DotSpacing, used.bottom() + DotSpacing)
                               .boundedTo({QWIDGETSIZE_MAX, QWIDGETSIZE_MAX})
                               .expandedTo({0, 0}));
}

bool TCreationArea::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FSheet) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            emit Pressed(static_cast<QMouseEvent*>(event)->position().toPoint());
            return true;
        case QEvent::LayoutRequest: FitToControls(); break; // a control has been moved or sized
        case QEvent::Paint: PaintDots(static_cast<QPaintEvent*>(event)->rect()); break;
        default: break;
        }
    }
    return QScrollArea::eventFilter(watched, event);
}

void TCreationArea::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space)
        emit Pressed({DotSpacing, FSheet->childrenRect().bottom() + 1 + DotSpacing});
    else
        QScrollArea::keyPressEvent(event);
}

/// The dots only guide the eye: controls do not snap to them.
void TCreationArea::PaintDots(const QRect& area)
{
    QColor color = palette().color(QPalette::ButtonText);
    color.setAlpha(70);
    QPainter painter(FSheet);
    // Starts at a multiple of the spacing, so that partial repaints meet the same grid: a top of
    // 30 gives 30 / 12 * 12 = 24.
    for (int y = area.top() / DotSpacing * DotSpacing; y <= area.bottom(); y += DotSpacing) {
        for (int x = area.left() / DotSpacing * DotSpacing; x <= area.right(); x += DotSpacing)
            painter.fillRect(x, y, 1, 1, color);
    }
}
