/*
 * Creates controls that start with a variable's value and write each change back to it at once.
 */
#include "app/dialogs/setup/BoundControls.h"

namespace {

// The variable is held by reference and must outlive the button's use. The button is also the
// connection's context, so the link ends with it. Later changes to the variable do not reach the
// button.
template <class TButton>
TButton* Bound(TButton* button, bool& value)
{
    QObject::connect(button, &QAbstractButton::toggled, button, [&value](bool checked) { value = checked; });
    return button;
}

} // namespace

QCheckBox* NewBoundCheckBox(const QString& name, const QString& caption, bool& value)
{
    return Bound(NewCheckBox(name, caption, value), value);
}

QRadioButton* NewBoundRadioButton(const QString& name, const QString& caption, bool& value)
{
    return Bound(NewRadioButton(name, caption, value), value);
}

QLineEdit* NewBoundEdit(const QString& name, std::string& value)
{
    QLineEdit* edit = NewEdit(name);
    SetText(edit, value);
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit, &value] { value = TextOf(edit); });
    return edit;
}
