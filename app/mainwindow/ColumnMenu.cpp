#include "app/mainwindow/ColumnMenu.h"

#include <QActionEvent>
#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QStyleOptionMenuItem>

#include <algorithm>
#include <limits>

TColumnMenu::TColumnMenu(QWidget* owner) : QWidget(owner, Qt::Popup)
{
    setAttribute(Qt::WA_X11NetWmWindowTypePopupMenu);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

void TColumnMenu::StartColumnAt(QAction* item)
{
    FColumnStart = item;
    FLaidOut = false;
}

void TColumnMenu::PopUpAt(const QPoint& position)
{
    if (QScreen* screenThere = QGuiApplication::screenAt(position))
        setScreen(screenThere);
    FLaidOut = false; // a screen of another height may need another column
    Highlight(-1);
    resize(sizeHint());

    // Like any menu it opens below and to the right of the mouse, and on the other side where there is no
    // room.
    const QRect room = screen()->availableGeometry();
    QPoint place = position;
    if (place.x() + width() > room.right() + 1)
        place.rx() = position.x() - width();
    if (place.y() + height() > room.bottom() + 1)
        place.ry() = position.y() - height();
    place.rx() = std::clamp(place.x(), room.left(), std::max(room.left(), room.right() + 1 - width()));
    place.ry() = std::clamp(place.y(), room.top(), std::max(room.top(), room.bottom() + 1 - height()));
    move(place);

    FOpenedAt = position;
    FMayChooseByRelease = false;
    show();
    setFocus(Qt::PopupFocusReason);
}

QRect TColumnMenu::ActionGeometry(const QAction* item) const
{
    LayOut();
    const qsizetype index = actions().indexOf(item);
    return index < 0 ? QRect() : FPlaces[index];
}

QAction* TColumnMenu::ActiveAction() const
{
    return FActive < 0 ? nullptr : actions()[FActive];
}

QSize TColumnMenu::sizeHint() const
{
    LayOut();
    return FSize;
}

void TColumnMenu::actionEvent(QActionEvent* event)
{
    if (event->type() == QEvent::ActionRemoved && event->action() == FColumnStart)
        FColumnStart = nullptr;
    FLaidOut = false;
    FActive = -1;
    updateGeometry();
    update();
}

void TColumnMenu::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        FLaidOut = false;
    QWidget::changeEvent(event);
}

void TColumnMenu::LayOut() const
{
    ensurePolished(); // which may change the font
    if (FLaidOut)
        return;
    FLaidOut = true;
    const QList<QAction*> items = actions();
    const QFontMetrics metrics = fontMetrics();
    FShortcutWidth = 0;
    for (const QAction* item : items) {
        if (!item->shortcut().isEmpty())
            FShortcutWidth =
                std::max(FShortcutWidth,
                         metrics.horizontalAdvance(item->shortcut().toString(QKeySequence::NativeText)));
    }

    const int frame = style()->pixelMetric(QStyle::PM_MenuPanelWidth, nullptr, this);
    const QPoint corner(frame + style()->pixelMetric(QStyle::PM_MenuHMargin, nullptr, this),
                        frame + style()->pixelMetric(QStyle::PM_MenuVMargin, nullptr, this));
    const int lowest = screen()->availableGeometry().height() - corner.y();

    // Each item as tall as the style makes it. A column ends at the chosen item, and also where the screen
    // ends, as in any menu.
    QList<QSize> sizes;
    QList<int> columnOf;
    int y = corner.y();
    for (qsizetype i = 0; i < items.size(); ++i) {
        const QStyleOptionMenuItem option = ItemOption(i);
        const QFontMetrics itemMetrics(option.font);
        const QString caption = option.text.left(option.text.indexOf(u'\t'));
        const QSize text(itemMetrics.horizontalAdvance(caption, Qt::TextShowMnemonic), itemMetrics.height());
        sizes << style()->sizeFromContents(QStyle::CT_MenuItem, &option, text, this);
        const bool breaks = i > 0 && (items[i] == FColumnStart || y + sizes[i].height() > lowest);
        columnOf << (i == 0 ? 0 : columnOf.back() + (breaks ? 1 : 0));
        y = (breaks ? corner.y() : y) + sizes[i].height();
    }
    QList<int> widths(columnOf.isEmpty() ? 0 : columnOf.back() + 1, 0);
    for (qsizetype i = 0; i < items.size(); ++i)
        widths[columnOf[i]] = std::max(widths[columnOf[i]], sizes[i].width() + FShortcutWidth);

    // Each column as wide as its widest item.
    FPlaces.clear();
    QPoint next = corner;
    int bottom = corner.y();
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (i > 0 && columnOf[i] != columnOf[i - 1])
            next = QPoint(next.x() + widths[columnOf[i - 1]], corner.y());
        FPlaces << QRect(next, QSize(widths[columnOf[i]], sizes[i].height()));
        next.ry() += sizes[i].height();
        bottom = std::max(bottom, next.y());
    }
    const int right = FPlaces.isEmpty() ? corner.x() : FPlaces.back().right() + 1;
    FSize = QSize(right + corner.x(), bottom + corner.y());
}

QStyleOptionMenuItem TColumnMenu::ItemOption(qsizetype index) const
{
    const QAction* item = actions()[index];
    QStyleOptionMenuItem option;
    option.initFrom(this);
    option.state = QStyle::State_None;
    if (isEnabled() && item->isEnabled())
        option.state |= QStyle::State_Enabled;
    if (index == FActive)
        option.state |= QStyle::State_Selected;
    option.font = item->font().resolve(font());
    option.menuItemType =
        item->isSeparator() ? QStyleOptionMenuItem::Separator : QStyleOptionMenuItem::Normal;
    option.checkType = QStyleOptionMenuItem::NotCheckable;
    option.text = item->text();
    if (!item->shortcut().isEmpty())
        option.text += u'\t' + item->shortcut().toString(QKeySequence::NativeText);
    option.reservedShortcutWidth = FShortcutWidth;
    option.menuRect = rect();
    return option;
}

void TColumnMenu::paintEvent(QPaintEvent*)
{
    LayOut();
    QPainter painter(this);
    QStyleOptionMenuItem panel;
    panel.initFrom(this);
    panel.state = QStyle::State_None;
    panel.checkType = QStyleOptionMenuItem::NotCheckable;
    panel.rect = rect();
    style()->drawPrimitive(QStyle::PE_PanelMenu, &panel, &painter, this);

    for (qsizetype i = 0; i < FPlaces.size(); ++i) {
        QStyleOptionMenuItem option = ItemOption(i);
        option.rect = FPlaces[i];
        painter.setClipRect(option.rect);
        style()->drawControl(QStyle::CE_MenuItem, &option, &painter, this);
    }
    painter.setClipping(false);

    QStyleOptionFrame frame;
    frame.rect = rect();
    frame.palette = palette();
    frame.state = QStyle::State_None;
    frame.lineWidth = style()->pixelMetric(QStyle::PM_MenuPanelWidth, nullptr, this);
    frame.midLineWidth = 0;
    style()->drawPrimitive(QStyle::PE_FrameMenu, &frame, &painter, this);
}

qsizetype TColumnMenu::ItemAt(const QPoint& point) const
{
    LayOut();
    for (qsizetype i = 0; i < FPlaces.size(); ++i) {
        if (FPlaces[i].contains(point))
            return i;
    }
    return -1;
}

bool TColumnMenu::IsChoosable(qsizetype index) const
{
    const QAction* item = index < 0 ? nullptr : actions()[index];
    return item && !item->isSeparator() && item->isEnabled() && item->isVisible();
}

void TColumnMenu::Highlight(qsizetype index)
{
    index = IsChoosable(index) ? index : -1;
    if (index == FActive)
        return;
    FActive = index;
    update();
    if (QAction* item = ActiveAction()) {
        item->hover();
        ShowHint(item->statusTip());
    } else {
        ShowHint({});
    }
}

void TColumnMenu::mouseMoveEvent(QMouseEvent* event)
{
    if ((event->globalPosition().toPoint() - FOpenedAt).manhattanLength() > QApplication::startDragDistance())
        FMayChooseByRelease = true;
    if (rect().contains(event->position().toPoint()))
        Highlight(ItemAt(event->position().toPoint()));
}

void TColumnMenu::mousePressEvent(QMouseEvent* event)
{
    if (!rect().contains(event->position().toPoint())) {
        QWidget::mousePressEvent(event); // a pop-up closes there
        return;
    }
    FMayChooseByRelease = true;
    Highlight(ItemAt(event->position().toPoint()));
}

void TColumnMenu::mouseReleaseEvent(QMouseEvent* event)
{
    const qsizetype index = ItemAt(event->position().toPoint());
    if (FMayChooseByRelease && IsChoosable(index))
        Choose(index);
}

void TColumnMenu::leaveEvent(QEvent*)
{
    Highlight(-1);
}

void TColumnMenu::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up: Highlight(NextChoosable(-1)); break;
    case Qt::Key_Down: Highlight(NextChoosable(1)); break;
    case Qt::Key_Left: Highlight(Beside(-1)); break;
    case Qt::Key_Right: Highlight(Beside(1)); break;
    case Qt::Key_Home:
    case Qt::Key_End:
        Highlight(-1);
        Highlight(NextChoosable(event->key() == Qt::Key_Home ? 1 : -1));
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (FActive >= 0)
            Choose(FActive);
        break;
    case Qt::Key_Escape:
    case Qt::Key_Menu: close(); break;
    case Qt::Key_Alt:
    case Qt::Key_F10:
        if (!event->isAutoRepeat())
            close();
        break;
    default: break;
    }
    // Nothing typed while the menu is up goes to the document below it.
    event->accept();
}

void TColumnMenu::hideEvent(QHideEvent* event)
{
    Highlight(-1);
    QWidget::hideEvent(event);
}

qsizetype TColumnMenu::NextChoosable(int step) const
{
    const qsizetype count = actions().size();
    qsizetype index = FActive >= 0 ? FActive : (step > 0 ? -1 : count);
    for (qsizetype tried = 0; tried < count; ++tried) {
        index = (index + step + count) % count;
        if (IsChoosable(index))
            return index;
    }
    return FActive;
}

qsizetype TColumnMenu::Beside(int step) const
{
    if (FActive < 0)
        return NextChoosable(1);
    // The columns in the order of their left edges, and the next one that way, round at the ends.
    QList<int> lefts;
    for (const QRect& place : std::as_const(FPlaces)) {
        if (!lefts.contains(place.left()))
            lefts << place.left();
    }
    std::ranges::sort(lefts);
    const QRect from = FPlaces[FActive];
    const qsizetype count = lefts.size();
    const int column = lefts[(lefts.indexOf(from.left()) + step + count) % count];

    qsizetype best = FActive;
    int bestDistance = std::numeric_limits<int>::max();
    for (qsizetype i = 0; i < FPlaces.size(); ++i) {
        const int distance = std::abs(FPlaces[i].center().y() - from.center().y());
        if (FPlaces[i].left() == column && IsChoosable(i) && distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

void TColumnMenu::Choose(qsizetype index)
{
    QAction* item = actions()[index];
    // The menu is gone before the command runs, which may open a dialog.
    close();
    item->activate(QAction::Trigger);
}

void TColumnMenu::ShowHint(const QString& hint)
{
    if (QWidget* owner = parentWidget()) {
        QStatusTipEvent tip(hint);
        QCoreApplication::sendEvent(owner, &tip);
    }
}
