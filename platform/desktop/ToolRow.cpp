/*
 * Lays items out in one line and hides the widgets that would reach past its end, for which an
 * arrow button then offers a menu. Places reckons the positions for both sizeHint and setGeometry,
 * but only setGeometry decides what is shown. The menu is filled anew at each click from what is
 * hidden then, so it follows the latest layout.
 */
#include "platform/desktop/ToolRow.h"

#include <QStyle>

#include <algorithm>

// The panel owns the arrow, and the arrow owns the menu. FExtension must stay declared before
// FMenu, whose parent it is.
TToolRow::TToolRow(QWidget& panel, int gap, const QString& extensionName)
    : FGap(gap), FExtension(new QToolButton(&panel)), FMenu(new QMenu(FExtension))
{
    FExtension->setObjectName(extensionName);
    FExtension->setAutoRaise(true);
    FExtension->setFocusPolicy(Qt::NoFocus);
    FExtension->setIcon(panel.style()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton));
    FExtension->hide();
    // Not as the button's own menu, which would draw an arrow of its own beside the double one.
    QObject::connect(FExtension, &QToolButton::clicked, FMenu, [this] {
        OfferHiddenButtons();
        FMenu->popup(FExtension->mapToGlobal(FExtension->rect().bottomLeft()));
    });
}

TToolRow::~TToolRow()
{
    // The row owns its items, but a widget's item does not own the widget.
    for (QLayoutItem* item : FItems)
        delete item;
}

void TToolRow::addItem(QLayoutItem* item)
{
    // A hidden button keeps its place in the reckoning, so that it comes back when there is room again.
    if (QWidget* widget = item->widget()) {
        QSizePolicy policy = widget->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        widget->setSizePolicy(policy);
    }
    FItems.push_back(item);
}

QLayoutItem* TToolRow::itemAt(int index) const
{
    return index >= 0 && index < count() ? FItems[index] : nullptr;
}

QLayoutItem* TToolRow::takeAt(int index)
{
    if (index < 0 || index >= count())
        return nullptr;
    QLayoutItem* item = FItems[index];
    FItems.erase(FItems.begin() + index);
    // With groups at 0, 3 and 5, taking item 3 leaves 0, 3 and 4: the next item now begins that
    // group. Two starts may coincide afterwards, and Places still adds a single gap.
    for (int& start : FGroupStarts)
        start -= start > index ? 1 : 0;
    return item;
}

QSize TToolRow::sizeHint() const
{
    int width = 0;
    Places(width);
    return QSize(width, LineHeight()).grownBy(contentsMargins());
}

QSize TToolRow::minimumSize() const
{
    // The buttons' widths do not count here, so the row can shrink until just the arrow is left.
    return QSize(FExtension->sizeHint().width(), LineHeight()).grownBy(contentsMargins());
}

void TToolRow::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    const QRect room = rect.marginsRemoved(contentsMargins());
    int width = 0;
    const std::vector<QRect> places = Places(width);
    const bool allFit = width <= room.width();
    // Without room for all, the arrow takes the end of the row, and what would reach it is hidden.
    const int extensionWidth = FExtension->sizeHint().width();
    // A row exactly as wide as the room needs no arrow. In a room of 100 with an arrow of 20, a
    // longer row ends at 80.
    const int end = allFit ? room.width() : room.width() - extensionWidth;
    for (std::size_t index = 0; index < FItems.size(); ++index) {
        const QRect place = places[index].translated(room.topLeft());
        // QRect::right() is the last pixel inside: a button at 60, 20 wide, has 79 there and still
        // fits before 80.
        const bool fits = places[index].right() < end;
        FItems[index]->setGeometry(place);
        if (QWidget* widget = FItems[index]->widget())
            widget->setVisible(fits);
    }
    FExtension->setGeometry(room.right() + 1 - extensionWidth, room.top(), extensionWidth, room.height());
    FExtension->setVisible(!allFit);
    if (!allFit)
        FExtension->raise();
}

std::vector<QRect> TToolRow::Places(int& width) const
{
    std::vector<QRect> places;
    const int height = LineHeight();
    int x = 0;
    for (int index = 0; index < count(); ++index) {
        const QSize size = FItems[index]->sizeHint();
        // The first item gets no gap, even if StartGroup was called before it.
        const bool startsGroup = index > 0 && std::ranges::find(FGroupStarts, index) != FGroupStarts.end();
        x += startsGroup ? FGap : 0;
        // Lower items are centred: a height of 20 in a line of 24 gives y = 2.
        places.emplace_back(QPoint(x, (height - size.height()) / 2), size);
        x += size.width();
    }
    width = x;
    return places;
}

int TToolRow::LineHeight() const
{
    int height = 0;
    for (const QLayoutItem* item : FItems)
        height = std::max(height, item->sizeHint().height());
    return height;
}

void TToolRow::OfferHiddenButtons()
{
    FMenu->clear();
    for (const QLayoutItem* item : FItems) {
        auto* button = qobject_cast<QAbstractButton*>(item->widget());
        // isHidden() tells of the hiding done by setGeometry; isVisible() would also be false
        // whenever the panel itself is not shown.
        if (!button || !button->isHidden())
            continue;
        // A button with a picture has its words in its accessible name.
        QAction* action = FMenu->addAction(button->icon(), button->text().isEmpty() ? button->accessibleName()
                                                                                    : button->text());
        action->setFont(button->font());
        action->setStatusTip(button->statusTip());
        action->setEnabled(button->isEnabled());
        // Clicking the hidden button itself runs whatever is connected to it, so the menu needs no
        // handlers of its own.
        QObject::connect(action, &QAction::triggered, button, &QAbstractButton::click);
    }
}
