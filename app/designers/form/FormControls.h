// The six kinds of control that stand for the elements of a form in the designer.
#pragma once

#include "app/designers/form/FormControl.h"
#include "platform/desktop/Controls.h"

/// A check box or a radio button. Its caption is the label that follows the tag.
class TChoiceControl : public TFormControl {
public:
    TFormElement Element() const override;

protected:
    TChoiceControl(QAbstractButton& button, TInputElement input, QSize smallestSize);
    void EditProperties() override;

private:
    QAbstractButton& FButton;
    TInputElement FInput;
};

class TFDCheckBox : public QCheckBox, public TChoiceControl {
    Q_OBJECT

public:
    explicit TFDCheckBox(const std::string& name);
};

class TFDRadioButton : public QRadioButton, public TChoiceControl {
    Q_OBJECT

public:
    explicit TFDRadioButton(const std::string& name);
};

/// Submit or Reset. Its caption is its value.
class TFDPushButton : public QPushButton, public TFormControl {
    Q_OBJECT

public:
    TFDPushButton(TInputType type, const std::string& caption);
    TFormElement Element() const override { return FInput; }

protected:
    void EditProperties() override;

private:
    TInputElement FInput;
};

/// A text or password input. The text that it shows is not written.
class TFDEdit : public QLineEdit, public TFormControl {
    Q_OBJECT

public:
    TFDEdit(TInputType type, const std::string& name);
    TFormElement Element() const override { return FInput; }

protected:
    TGrip GripAt(QPoint point) const override;
    Qt::CursorShape CursorAt(QPoint point) const override;
    void EditProperties() override;

private:
    TInputElement FInput;
};

/// A text area. Its size and its numbers of rows and columns follow each other.
class TFDMemo : public QPlainTextEdit, public TFormControl {
    Q_OBJECT

public:
    explicit TFDMemo(const std::string& name);
    TFormElement Element() const override;

protected:
    TGrip GripAt(QPoint point) const override;
    Qt::CursorShape CursorAt(QPoint point) const override;
    void EditProperties() override;
    void MouseReleased() override { CountRowsAndColumns(); }

private:
    void CountRowsAndColumns();

    TTextAreaElement FArea;
};

/// A select list. Only its button drops the list down; the rest is for taking hold of it.
class TFDCombo : public QComboBox, public TFormControl {
    Q_OBJECT

public:
    explicit TFDCombo(const std::string& name);
    TFormElement Element() const override { return FSelect; }

protected:
    TGrip GripAt(QPoint point) const override;
    Qt::CursorShape CursorAt(QPoint point) const override;
    void EditProperties() override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    TSelectElement FSelect;
};
