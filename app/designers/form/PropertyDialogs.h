// The property dialogs of the placed controls. Each starts with the values of an element, and Apply writes
// them back. A number shows as an empty field when it is 0, and whatever is no whole number reads as 0.
#pragma once

#include "app/html/FormHtml.h"
#include "platform/desktop/Dialog.h"

class TFormInputProp : public TDialog {
    Q_OBJECT

public:
    TFormInputProp(QWidget* owner, const TInputElement& input, std::string_view text);

    /// For a push button, which has no text and no lengths.
    void AllowOnlyNameAndValue();

    void Apply(TInputElement& input) const;
    std::string Text() const { return TextOf(TextEdit); }

private:
    QLineEdit* const TextEdit = NewEdit("TextEdit");
    QLineEdit* const Name = NewEdit("Name");
    QLineEdit* const Value = NewEdit("Value");
    QLineEdit* const Size = NewEdit("Size");
    QLineEdit* const MaxLen = NewEdit("MaxLen");
    QFormLayout* const FFields = Form({
        {"Text", TextEdit},
        {"Name", Name},
        {"Value", Value},
        {"Size", Size},
        {"MaxLength", MaxLen},
    });
};

class TFormTextAreaProp : public TDialog {
    Q_OBJECT

public:
    TFormTextAreaProp(QWidget* owner, const TTextAreaElement& area);

    void Apply(TTextAreaElement& area) const;

private:
    QLineEdit* const NameEdit = NewEdit("NameEdit");
    QLineEdit* const RowsEdit = NewEdit("RowsEdit");
    QLineEdit* const ColumnsEdit = NewEdit("ColumnsEdit");
};

class TFormSelectProp : public TDialog {
    Q_OBJECT

public:
    TFormSelectProp(QWidget* owner, const TSelectElement& select);

    void Apply(TSelectElement& select) const;

private:
    QLineEdit* const NameEdit = NewEdit("NameEdit");
    QLineEdit* const SizeEdit = NewEdit("SizeEdit");
    QCheckBox* const MultipleCheck = NewCheckBox("MultipleCheck", "Multiple Select");
    QPlainTextEdit* const Memo1 = NewMemo("Memo1");
};
