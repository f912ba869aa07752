/*
 * Builds nested Qt layouts from lists of items, so that the nesting in the code is that of the
 * dialog. The layouts are made without a parent: an outer layout takes over the inner ones, and
 * the widget that is given the outermost one becomes the owner of the controls in it.
 */
#include "platform/desktop/Layout.h"

#include "platform/desktop/Controls.h"

namespace {

// Adds the items in the order given. What is neither a widget nor a layout is a Stretch, and
// several in one layout share the spare room equally.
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

// The buddy is the control that gets the focus when the label's "&" shortcut is pressed. A field
// that is a layout has no single control to name, so its label goes without.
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

// A field must be a widget or a layout: for a Stretch, std::get would throw
// std::bad_variant_access.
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
    // Closer than the usual spacing, so that the label is seen to belong to its field.
    column->setSpacing(3);
    return column;
}

QGroupBox* Group(const QString& title, QLayout* contents, const QString& name)
{
    auto* group = NewNamed<QGroupBox>(name, title);
    group->setLayout(contents);
    return group;
}
