#include "app/mainwindow/ColumnMenu.h"

#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>

void TColumnMenu::PopUpAt(const QPoint& position)
{
    if (QScreen* screenThere = QGuiApplication::screenAt(position))
        setScreen(screenThere);
    setContentsMargins({});
    const QRect first = actionGeometry(actions().constFirst());
    const int step = std::max(1, first.height() / 2);
    const int screenHeight = screen()->geometry().height();
    const auto isBroken = [&] { return actionGeometry(FColumnStart).left() > first.left(); };

    int margin =
        screen()->availableGeometry().height() - actionGeometry(FColumnStart).bottom() - first.height();
    for (margin = std::max(0, margin); !isBroken() && margin < screenHeight; margin += step) {
        setContentsMargins(0, 0, 0, margin);
        // Qt lays a menu out again when it hears of a new size.
        QResizeEvent resized(size(), size());
        QCoreApplication::sendEvent(this, &resized);
    }
    FPosition = position;
    popup(position);
}

QSize TColumnMenu::sizeHint() const
{
    return QMenu::sizeHint().shrunkBy(contentsMargins());
}

void TColumnMenu::showEvent(QShowEvent* event)
{
    // Qt has put it at the top of the screen, where a menu of full height belongs.
    const int lowest = screen()->availableGeometry().bottom() + 1 - height();
    move(x(), std::max(y(), std::min(FPosition.y(), lowest)));
    QMenu::showEvent(event);
}
