/*
 * Lays out the fields of a horizontal rule and hands them back as a TRuleOptions. The texts are
 * passed on as they stand in the controls, with no check of the numbers here.
 */
#include "app/dialogs/HRBox.h"

THRBox::THRBox(QWidget* owner) : TDialog(owner, "HRBox", "Horizontal Rule")
{
    setLayout(Column({
        Form({
            {"Alignment", AlignCombo, "Label1"},
            {"Clear", ClearCombo, "Label2"},
            {"Size", SizeEdit, "Label3"},
            {"Width (abs. or %)", WidthEdit, "Label4"},
            {"", NoShadeCheck},
        }),
        Stretch,
        Buttons({.ok = "BitBtn1", .cancel = "BitBtn2", .help = "BitBtn3", .helpTopic = "hr"}),
    }));
    SetClientSize(259, 176);
    FixBorder();
    // Alignment starts at "center", so Options reports that even if the user changes nothing.
    AlignCombo->setCurrentIndex(0);
}

TRuleOptions THRBox::Options() const
{
    return {.align = TextOf(AlignCombo),
            .clear = TextOf(ClearCombo),
            .size = TextOf(SizeEdit),
            .width = TextOf(WidthEdit),
            .noShade = NoShadeCheck->isChecked()};
}
