/*
 * Implements the live widgets that stand for form elements. Each keeps an element record, filled
 * at construction and changed by its property dialog; Element returns it, adding what only the
 * widget knows, such as a check mark or typed lines. Mouse handling comes from TFormControl, which
 * asks GripAt what a press takes hold of and CursorAt what to show. Sizes follow from captions, or
 * from rows and columns.
 */
#include "app/designers/form/FormControls.h"

#include "app/designers/form/PropertyDialogs.h"
#include "platform/desktop/Strings.h"

#include <algorithm>

namespace {

/// So near an edge, a press sizes the control.
constexpr int EdgeWidth = 10;
constexpr int DropDownButtonWidth = 15;

/// The pixels of one row and one column of a text area.
constexpr int RowHeight = 13;
constexpr int ColumnWidth = 9;

// The right edge is tested first and so wins where the two overlap. At a width of 121, x from 112
// sizes the right side, x up to 9 the left, and the rest moves.
TGrip SideGripAt(const QWidget& widget, QPoint point)
{
    if (point.x() > widget.width() - EdgeWidth)
        return TGrip::SizingRight;
    return point.x() < EdgeWidth ? TGrip::SizingLeft : TGrip::Moving;
}

// Meant for grips other than None, which the two callers' GripAt do not return.
Qt::CursorShape TextFieldCursor(TGrip grip)
{
    if (grip == TGrip::Moving)
        return Qt::IBeamCursor;
    return grip == TGrip::SizingLeft || grip == TGrip::SizingRight ? Qt::SizeHorCursor : Qt::SizeVerCursor;
}

int Pixels(int count, int each)
{
    // The count is limited before multiplying, so the product can neither overflow nor exceed Qt's
    // largest widget size. Five rows of 13 give 65; a negative count gives 0.
    return std::clamp(count, 0, QWIDGETSIZE_MAX / each) * each;
}

/// Shows a caption as it stands, "&" and all, and makes the button just wide enough for it.
void ShowCaption(QAbstractButton& button, std::string_view text)
{
    button.resize(button.fontMetrics().horizontalAdvance(ToQString(text)) + 25, button.height());
    button.setText(ToCaption(text));
}

void SetUpButton(QAbstractButton& button, std::string_view caption, QSize smallestSize)
{
    ShowCaption(button, caption);
    // The height hint is read once the caption is set. The smallest size counts only here: a later
    // ShowCaption may make the button narrower.
    button.resize(QSize(button.width(), button.sizeHint().height()).expandedTo(smallestSize));
}

} // namespace

TChoiceControl::TChoiceControl(QAbstractButton& button, TInputElement input, QSize smallestSize)
    : TFormControl(&button), FButton(button), FInput(std::move(input))
{
    // Reads FInput, because the parameter has been moved from.
    SetUpButton(button, FInput.label, smallestSize);
}

TFormElement TChoiceControl::Element() const
{
    // Clicks change only the button, so its state is added to a copy when the element is asked
    // for.
    TInputElement input = FInput;
    input.checked = FButton.isChecked();
    return input;
}

void TChoiceControl::EditProperties()
{
    TFormInputProp dialog(&FButton, FInput, FInput.label);
    if (dialog.ShowModal()) {
        dialog.Apply(FInput);
        // Apply leaves the label alone, so it is fetched separately.
        FInput.label = dialog.Text();
    }
    ShowCaption(FButton, FInput.label);
}

// The Qt base is listed first in the class, so the button is fully built when TChoiceControl
// starts to use it.
TFDCheckBox::TFDCheckBox(const std::string& name)
    : TChoiceControl(*this, {.type = TInputType::CheckBox, .HtmlName = name, .label = "Check Box"}, {97, 17})
{
}

TFDRadioButton::TFDRadioButton(const std::string& name)
    : TChoiceControl(*this, {.type = TInputType::Radio, .HtmlName = name, .label = "Radio Button"}, {113, 17})
{
}

TFDPushButton::TFDPushButton(TInputType type, const std::string& caption)
    : TFormControl(this), FInput{.type = type, .HtmlName = caption, .HtmlValue = caption}
{
    // An auto-default button in a dialog could be pressed by the Enter key.
    setAutoDefault(false);
    SetUpButton(*this, caption, {71, 21});
}

void TFDPushButton::EditProperties()
{
    TFormInputProp dialog(this, FInput, {});
    dialog.AllowOnlyNameAndValue();
    if (dialog.ShowModal())
        dialog.Apply(FInput);
    ShowCaption(*this, FInput.HtmlValue);
}

TFDEdit::TFDEdit(TInputType type, const std::string& name)
    : TFormControl(this), FInput{.type = type, .HtmlName = name}
{
    if (type == TInputType::Password)
        setEchoMode(Password);
    else
        setText("Input");
    resize(121, sizeHint().height());
}

TGrip TFDEdit::GripAt(QPoint point) const
{
    return SideGripAt(*this, point);
}

Qt::CursorShape TFDEdit::CursorAt(QPoint point) const
{
    return TextFieldCursor(GripAt(point));
}

void TFDEdit::EditProperties()
{
    // The shown text is passed separately because it is not part of FInput.
    TFormInputProp dialog(this, FInput, TextOf(this));
    if (dialog.ShowModal()) {
        dialog.Apply(FInput);
        SetText(this, dialog.Text());
    }
}

TFDMemo::TFDMemo(const std::string& name) : TFormControl(this), FArea{.HtmlName = name}
{
    // The viewport covers the text area and receives the mouse in its place.
    WatchMouseOn(*viewport());
    // Otherwise Tab would be typed into the text instead of leading to the next control.
    setTabChangesFocus(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff); // it would cover the edge by which the area is sized
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    resize(185, 89);
    // Gives 89 / 13 = 6 rows and 185 / 9 = 20 columns.
    CountRowsAndColumns();
}

TFormElement TFDMemo::Element() const
{
    TTextAreaElement area = FArea;
    area.lines = LinesOf(this);
    return area;
}

TGrip TFDMemo::GripAt(QPoint point) const
{
    // Sides come before top and bottom, so a press in a corner changes the width.
    if (const TGrip side = SideGripAt(*this, point); side != TGrip::Moving)
        return side;
    if (point.y() > height() - EdgeWidth)
        return TGrip::SizingBottom;
    return point.y() < EdgeWidth ? TGrip::SizingTop : TGrip::Moving;
}

Qt::CursorShape TFDMemo::CursorAt(QPoint point) const
{
    return TextFieldCursor(GripAt(point));
}

void TFDMemo::EditProperties()
{
    TFormTextAreaProp dialog(this, FArea);
    if (dialog.ShowModal()) {
        dialog.Apply(FArea);
        // A whole number of rows and columns, so that the recount at the next mouse release yields
        // the same numbers: 20 columns make 180 pixels, and 180 / 9 is 20 again.
        resize(Pixels(FArea.Cols, ColumnWidth), Pixels(FArea.Rows, RowHeight));
    }
}

void TFDMemo::CountRowsAndColumns()
{
    // Division drops any partial row or column.
    FArea.Rows = height() / RowHeight;
    FArea.Cols = width() / ColumnWidth;
}

TFDCombo::TFDCombo(const std::string& name) : TFormControl(this), FSelect{.HtmlName = name}
{
    SetHint(this, "Right-click on gray part for properties");
    resize(145, sizeHint().height());
}

TGrip TFDCombo::GripAt(QPoint point) const
{
    if (point.x() < EdgeWidth)
        return TGrip::SizingLeft;
    // At a width of 145, x from 10 to 129 moves the list and x from 130 gives None, which leaves
    // the press to the combo box.
    return point.x() < width() - DropDownButtonWidth ? TGrip::Moving : TGrip::None;
}

Qt::CursorShape TFDCombo::CursorAt(QPoint point) const
{
    return point.x() < EdgeWidth / 2 ? Qt::SizeHorCursor : Qt::ArrowCursor;
}

void TFDCombo::EditProperties()
{
    TFormSelectProp dialog(this, FSelect);
    if (dialog.ShowModal()) {
        dialog.Apply(FSelect);
        SetItems(this, FSelect.items);
        setCurrentIndex(0);
    }
}

void TFDCombo::mousePressEvent(QMouseEvent* event)
{
    // The event filter has already set the grip for this press. If something is held, the press is
    // swallowed, or the list would drop down during a drag.
    if (!IsHeld())
        QComboBox::mousePressEvent(event);
}
