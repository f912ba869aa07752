/*
 * Lets the user edit the properties of inputs, text areas and selects. Each constructor copies an
 * element into the fields, and Apply copies the fields back into an element, which the caller does
 * only after the dialog is confirmed. The dialogs keep no reference to the element, so cancelling
 * needs no undoing. In number fields, blank and zero mean the same.
 */
#include "app/designers/form/PropertyDialogs.h"

namespace {

const TDialogButtons OkAndCancel = {.ok = "OkButton", .cancel = "CancelButton"};

void SetUpNumberField(QLineEdit* edit, int number)
{
    SetWidthForNumber(edit);
    // Zero stands for a number that is not set, and shows as an empty field.
    edit->setText(number == 0 ? QString() : QString::number(number));
}

int NumberOf(const QLineEdit* edit)
{
    // toInt yields 0 for blank or unreadable text, so an empty field comes back as the 0 it was
    // made from.
    return edit->text().toInt();
}

} // namespace

TFormInputProp::TFormInputProp(QWidget* owner, const TInputElement& input, std::string_view text)
    : TDialog(owner, "FormInputProp", "Input Properties")
{
    SetText(TextEdit, text);
    SetText(Name, input.HtmlName);
    SetText(Value, input.HtmlValue);
    SetUpNumberField(Size, input.HtmlSize);
    SetUpNumberField(MaxLen, input.HtmlMaxLength);
    setLayout(Column({FFields, Stretch, Buttons(OkAndCancel)}));
    SetClientSize(340, 0);
    TextEdit->setFocus();
}

// To be called before the dialog is shown. It moves the focus to the name, since the constructor
// put it on a field that is disabled here.
void TFormInputProp::AllowOnlyNameAndValue()
{
    QPalette grey;
    grey.setColor(QPalette::WindowText, QColor(128, 128, 128));
    Name->setFocus();
    for (QLineEdit* field : {TextEdit, Size, MaxLen}) {
        // A disabled field keeps its contents, so Apply still writes the old size and length back.
        field->setEnabled(false);
        FFields->labelForField(field)->setPalette(grey);
    }
}

// TextEdit is left out: its text has no fixed place in the element, and the caller decides where
// it goes.
void TFormInputProp::Apply(TInputElement& input) const
{
    input.HtmlName = TextOf(Name);
    input.HtmlValue = TextOf(Value);
    input.HtmlSize = NumberOf(Size);
    input.HtmlMaxLength = NumberOf(MaxLen);
}

TFormTextAreaProp::TFormTextAreaProp(QWidget* owner, const TTextAreaElement& area)
    : TDialog(owner, "FormTextAreaProp", "TextArea Properties")
{
    SetText(NameEdit, area.HtmlName);
    SetUpNumberField(RowsEdit, area.Rows);
    SetUpNumberField(ColumnsEdit, area.Cols);
    setLayout(Column({
        Form({{"Name", NameEdit}, {"Rows", RowsEdit}, {"Columns", ColumnsEdit}}),
        Stretch,
        Buttons(OkAndCancel),
    }));
    SetClientSize(340, 0);
    NameEdit->setFocus();
}

// The lines of the area are not touched; they are typed straight into the control.
void TFormTextAreaProp::Apply(TTextAreaElement& area) const
{
    area.HtmlName = TextOf(NameEdit);
    area.Rows = NumberOf(RowsEdit);
    area.Cols = NumberOf(ColumnsEdit);
}

TFormSelectProp::TFormSelectProp(QWidget* owner, const TSelectElement& select)
    : TDialog(owner, "FormSelectProp", "Select Properties")
{
    SetText(NameEdit, select.HtmlName);
    SetUpNumberField(SizeEdit, select.HtmlSize);
    MultipleCheck->setChecked(select.Multiple);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap); // a wrapped item would look like two
    SetLines(Memo1, select.items);
    setLayout(Column({
        Form({{"Name", NameEdit}, {"Size", SizeEdit}, {"", MultipleCheck}}),
        Labelled("Enter items below, one per line.", Memo1),
        Buttons(OkAndCancel),
    }));
    SetClientSize(340, 0);
    NameEdit->setFocus();
}

void TFormSelectProp::Apply(TSelectElement& select) const
{
    select.HtmlName = TextOf(NameEdit);
    select.HtmlSize = NumberOf(SizeEdit);
    select.Multiple = MultipleCheck->isChecked();
    // Replaces the whole list, so items deleted in the memo disappear from the element too.
    select.items = LinesOf(Memo1);
}
