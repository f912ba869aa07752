#include "platform/desktop/Layout.h"

#include "platform/desktop/Controls.h"

#include <algorithm>

namespace {

QBoxLayout* Filled(QBoxLayout* layout, const std::vector<TLayoutItem>& items)
{
    for (const TLayoutItem& item : items) {
        if (const auto* widget = std::get_if<QWidget*>(&item))
            layout->addWidget(*widget);
        else if (const auto* inner = std::get_if<QLayout*>(&item))
            layout->addLayout(*inner);
        else
            layout->addStretch(1);
    }
    return layout;
}

QLabel* LabelFor(const TLayoutItem& field, const QString& text, const QString& name = {})
{
    QLabel* label = NewLabel(text, name);
    if (const auto* widget = std::get_if<QWidget*>(&field))
        label->setBuddy(*widget);
    return label;
}

} // namespace

QBoxLayout* Row(const std::vector<TLayoutItem>& items)
{
    return Filled(new QHBoxLayout, items);
}

QBoxLayout* Column(const std::vector<TLayoutItem>& items)
{
    return Filled(new QVBoxLayout, items);
}

QFormLayout* Form(const std::vector<TFormRow>& rows)
{
    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    for (const TFormRow& row : rows) {
        QLabel* label = LabelFor(row.field, row.label, row.labelName);
        if (const auto* widget = std::get_if<QWidget*>(&row.field))
            form->addRow(label, *widget);
        else
            form->addRow(label, std::get<QLayout*>(row.field));
    }
    return form;
}

QBoxLayout* Labelled(const QString& label, TLayoutItem field)
{
    QBoxLayout* column = Column({LabelFor(field, label), field});
    column->setSpacing(3);
    return column;
}

QGroupBox* Group(const QString& title, QLayout* contents, const QString& name)
{
    auto* group = NewNamed<QGroupBox>(name, title);
    group->setLayout(contents);
    return group;
}

TWrappingRow::~TWrappingRow()
{
    for (QLayoutItem* item : FItems)
        delete item;
}

QLayoutItem* TWrappingRow::itemAt(int index) const
{
    return index >= 0 && index < count() ? FItems[index] : nullptr;
}

QLayoutItem* TWrappingRow::takeAt(int index)
{
    if (index < 0 || index >= count())
        return nullptr;
    QLayoutItem* item = FItems[index];
    FItems.erase(FItems.begin() + index);
    for (int& start : FGroupStarts)
        start -= start > index ? 1 : 0;
    return item;
}

int TWrappingRow::heightForWidth(int width) const
{
    return Arrange(QRect(0, 0, width, 0), false).height();
}

QSize TWrappingRow::sizeHint() const
{
    return Arrange(QRect(0, 0, QWIDGETSIZE_MAX, 0), false);
}

QSize TWrappingRow::minimumSize() const
{
    // As narrow as the widest item, and as high as one line, for a parent that knows nothing of wrapping.
    QSize least;
    for (const QLayoutItem* item : FItems) {
        if (!item->isEmpty())
            least = least.expandedTo(item->minimumSize());
    }
    const QMargins margins = contentsMargins();
    return least.grownBy(margins);
}

void TWrappingRow::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    Arrange(rect, true);
}

QSize TWrappingRow::Arrange(const QRect& rect, bool place) const
{
    const QRect room = rect.marginsRemoved(contentsMargins());
    int x = room.left();
    int y = room.top();
    int lineHeight = 0;
    int widest = 0;
    for (int index = 0; index < count(); ++index) {
        QLayoutItem* item = FItems[index];
        if (item->isEmpty())
            continue;
        const QSize size = item->sizeHint();
        const bool startsGroup = index > 0 && std::ranges::find(FGroupStarts, index) != FGroupStarts.end();
        int left = x + (startsGroup && x > room.left() ? FGap : 0);
        if (left + size.width() > room.right() + 1 && x > room.left()) {
            left = room.left();
            y += lineHeight;
            lineHeight = 0;
        }
        if (place)
            item->setGeometry(QRect(QPoint(left, y), size));
        x = left + size.width();
        widest = std::max(widest, x - room.left());
        lineHeight = std::max(lineHeight, size.height());
    }
    const QMargins margins = contentsMargins();
    return QSize(widest, y + lineHeight - room.top()).grownBy(margins);
}
