/*
 * Composes an IMG tag from separate fields into TagCombo, whose text is the dialog's result. Each
 * change of a field runs BuildImgTag, which replaces the whole tag, including what was edited
 * there by hand. TagCombo does not feed back into the fields, so a hand edit lasts until a field
 * changes next.
 */
#include "app/dialogs/InsertImageBox.h"

#include "app/html/ImageTag.h"
#include "app/html/LinkTarget.h"
#include "platform/desktop/FileDialogs.h"

TInsertImageBox::TInsertImageBox(QWidget* owner, const std::string& source, TPath pageFolder)
    : TDialog(owner, "InsertImageBox", "Inline Image"), FPageFolder(std::move(pageFolder))
{
    for (QLineEdit* number : {WidthEdit, HeightEdit, BorderEdit, VSpaceEdit, HSpaceEdit})
        SetWidthForNumber(number);
    setLayout(Column({
        Labelled("Image", Row({SrcEdit, BrowseButton})),
        Labelled("Alternate Descriptive Text", AltEdit),
        Row({Labelled("Align", AlignCombo), Labelled("Width", WidthEdit), Labelled("Height", HeightEdit),
             Labelled("Border", BorderEdit), Labelled("VSPACE", VSpaceEdit), Labelled("HSPACE", HSpaceEdit)}),
        Labelled("Tag", TagCombo),
        Stretch,
        Buttons({.ok = "BitBtn1", .cancel = "BitBtn2", .help = "BitBtn3", .helpTopic = "inline_img"}),
    }));
    layout()->setSpacing(10);

    SetText(SrcEdit, source);
    // The source is set before the signals are connected, so the first tag is built by hand.
    BuildImgTag();
    // A field that goes into the tag must be in this list, or changes to it would not show until
    // another field changes.
    for (QLineEdit* field : {SrcEdit, AltEdit, AlignCombo->lineEdit(), WidthEdit, HeightEdit, BorderEdit,
                             VSpaceEdit, HSpaceEdit})
        connect(field, &QLineEdit::textChanged, this, &TInsertImageBox::BuildImgTag);
    OnClick(BrowseButton, [this] { BrowseForImage(); });
}

bool TInsertImageBox::Confirm()
{
    // Remembers the tag as it finally stands, hand edits included.
    RememberText(TagCombo, ImageHistory);
    return true;
}

void TInsertImageBox::BuildImgTag()
{
    SetText(TagCombo, ImageTag({.source = TextOf(SrcEdit),
                                .alternateText = TextOf(AltEdit),
                                .align = TextOf(AlignCombo),
                                .width = TextOf(WidthEdit),
                                .height = TextOf(HeightEdit),
                                .border = TextOf(BorderEdit),
                                .verticalSpace = TextOf(VSpaceEdit),
                                .horizontalSpace = TextOf(HSpaceEdit)}));
}

void TInsertImageBox::BrowseForImage()
{
    const auto path = ChooseFileToOpen(
        this, {.filter = "GIF Images (*.gif)|*.gif|JPEG Images (*.jpg)|*.jpg|All Files (*.*)|*.*",
               .helpTopic = "inline_img"});
    if (!path)
        return;
    SetText(SrcEdit, RelativeUrl(*path, FPageFolder));
    // Setting a text that is already there sends no textChanged, so without this call a tag edited
    // by hand would stay.
    BuildImgTag(); // even when the same file was chosen again
}
