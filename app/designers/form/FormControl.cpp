#include "app/designers/form/FormControl.h"

#include "platform/desktop/Modal.h"

#include <QAbstractButton>
#include <QMouseEvent>

#include <utility>

namespace {

/// Sizing stops here, so that there is always something left to take hold of.
constexpr int SmallestExtent = 13;

QPoint MouseIn(const QWidget& widget, const QMouseEvent& event)
{
    return widget.mapFromGlobal(event.globalPosition()).toPoint();
}

} // namespace

TFormControl::TFormControl(QWidget* widget) : FWidget(*widget)
{
    // A press that the widget has no use for must not place another control beneath it.
    FWidget.setAttribute(Qt::WA_NoMousePropagation);
    WatchMouseOn(FWidget);
}

void TFormControl::WatchMouseOn(QWidget& surface)
{
    surface.setMouseTracking(true);
    surface.installEventFilter(&FWatcher);
}

bool TFormControl::TWatcher::eventFilter(QObject* surface, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: return FControl.MouseDown(*static_cast<QMouseEvent*>(event));
    case QEvent::MouseMove:
        return FControl.MouseMove(*static_cast<QMouseEvent*>(event), *static_cast<QWidget*>(surface));
    case QEvent::MouseButtonRelease: return FControl.MouseUp();
    case QEvent::ContextMenu:
        event->accept();
        if (static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard)
            FControl.AskForProperties();
        return true;
    default: return false;
    }
}

bool TFormControl::MouseDown(const QMouseEvent& event)
{
    if (event.button() == Qt::RightButton)
        return AskForProperties();
    if (event.button() == Qt::LeftButton) {
        FGrabPoint = MouseIn(FWidget, event);
        FGrip = GripAt(FGrabPoint);
        FMovedSincePress = false;
    }
    return false;
}

bool TFormControl::MouseMove(const QMouseEvent& event, QWidget& surface)
{
    if (!IsHeld()) {
        surface.setCursor(CursorAt(MouseIn(FWidget, event)));
        return false;
    }
    DragTo(MouseIn(*FWidget.parentWidget(), event));
    return true; // or the widget would select its text as well
}

bool TFormControl::MouseUp()
{
    // A press that moved or sized the control was no click: a check box or a radio button keeps its state.
    auto* button = qobject_cast<QAbstractButton*>(&FWidget);
    if (std::exchange(FMovedSincePress, false) && button)
        button->setDown(false);
    FGrip = TGrip::None;
    MouseReleased();
    FWidget.updateGeometry();
    return false;
}

bool TFormControl::AskForProperties()
{
    FGrip = TGrip::None; // the dialog takes the release that would end a drag
    RunGuarded(&FWidget, [this] {
        EditProperties();
        FWidget.updateGeometry();
    });
    return true;
}

void TFormControl::DragTo(QPoint mouse)
{
    // The area scrolls to the right and down only. A control lost beyond the other two edges could never be
    // reached again, and would still be written.
    const int x = std::max(mouse.x(), 0);
    const int y = std::max(mouse.y(), 0);

    QRect place = FWidget.geometry();
    switch (FGrip) {
    case TGrip::Moving: place.moveTopLeft(QPoint(x, y) - FGrabPoint); break;
    case TGrip::SizingLeft: place.setLeft(std::min(x, place.x() + place.width() - SmallestExtent)); break;
    case TGrip::SizingTop: place.setTop(std::min(y, place.y() + place.height() - SmallestExtent)); break;
    case TGrip::SizingRight: place.setWidth(std::max(x - place.x(), SmallestExtent)); break;
    case TGrip::SizingBottom: place.setHeight(std::max(y - place.y(), SmallestExtent)); break;
    case TGrip::None: break;
    }
    if (place != FWidget.geometry()) {
        FWidget.setGeometry(place);
        FMovedSincePress = true;
    }
}
