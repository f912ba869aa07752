/*
 * Asks for the attributes of a container tag whose name the caller supplies. One dialog thus
 * serves several tags, and OpeningTag combines the name with the controls' present values.
 */
#include "app/dialogs/PBox.h"

#include "app/html/ContainerTag.h"
#include "platform/desktop/Strings.h"

TPBox::TPBox(QWidget* owner, const std::string& caption, std::string tagName)
    : TDialog(owner, "PBox", ToQString(caption)), FTagName(std::move(tagName))
{
    // Uses the member, since the parameter tagName has been moved from. For "DIV" the box reads
    // "</DIV>".
    EndCheck->setText(ToQString("</" + FTagName + ">"));
    setLayout(Column({
        Form({
            {"Alignment", AlignCombo, "Label1"},
            {"Clear", ClearCombo, "Label2"},
            {"Class", ClassCombo, "Label3"},
            {"", Row({NoWrapCheck, EndCheck})},
        }),
        Stretch,
        Buttons({.ok = "OkButton", .cancel = "BitBtn2", .help = "BitBtn1", .helpTopic = "paragraph"}),
    }));
    SetClientSize(258, 168);
    FixBorder();
    // Starts at "center", which OpeningTag passes on unless it is changed.
    AlignCombo->setCurrentIndex(0);
}

std::string TPBox::OpeningTag() const
{
    return ContainerTag({.tagName = FTagName,
                         .align = TextOf(AlignCombo),
                         .className = TextOf(ClassCombo),
                         .clear = TextOf(ClearCombo),
                         .noWrap = NoWrapCheck->isChecked()});
}
