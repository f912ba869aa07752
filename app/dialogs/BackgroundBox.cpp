/*
 * Lets the user choose the colours and the background image of a BODY tag. The grid is given
 * references to fields of FBody, so a pick writes straight into them. Its Picked signal then runs
 * DrawPreview, which shows the same fields as sample lines. The image path lives only in its edit
 * field until BodyTag joins it to the colours.
 */
#include "app/dialogs/BackgroundBox.h"

#include "app/html/LinkTarget.h"
#include "platform/desktop/FileDialogs.h"
#include "platform/desktop/Fonts.h"

TTBackgroundBox::TTBackgroundBox(QWidget* owner, TPath pageFolder)
    : TDialog(owner, "TBackgroundBox", "BODY (Background Colors)"), FPageFolder(std::move(pageFolder))
{
    // The grid keeps these references, so the fields of FBody must stay in place for as long as
    // the grid can be used.
    ColorGrid1->SetBackground(FBody.background);
    ColorGrid1->AddForeground(TextRadio, FBody.text);
    ColorGrid1->AddForeground(LinkRadio, FBody.link);
    ColorGrid1->AddForeground(VLinkRadio, FBody.visitedLink);
    ColorGrid1->AddForeground(ALinkRadio, FBody.activeLink);
    SetHint(ColorGrid1, "From the keyboard: Shift+Space selects the background color, Space the others.");
    PaintBox1->setFont(SourceFont(fontInfo().pixelSize()));
    // Picked comes only after a pick, so the first preview has to be drawn by hand.
    DrawPreview();
    connect(ColorGrid1, &TColorGrid::Picked, this, &TTBackgroundBox::DrawPreview);
    OnClick(BrowseBtn, [this] { BrowseForImage(); });

    setLayout(Column({
        Row({Column({TextRadio, LinkRadio, VLinkRadio, ALinkRadio, Stretch}), Column({ColorGrid1, Stretch}),
             PaintBox1}),
        NewLabel(
            "Use right mouse button to select background color.\nUse left mouse button to select others."),
        Labelled("Background Image", Row({ImagePathEdit, BrowseBtn})),
        EndTagCheck,
        Buttons({.ok = "OkButton", .cancel = "BitBtn2", .help = "BitBtn1", .helpTopic = "body"}),
    }));
    layout()->setSpacing(10);
}

std::string TTBackgroundBox::BodyTag() const
{
    // A copy takes the image path, which leaves FBody untouched in this const method.
    TBodyOptions body = FBody;
    body.image = TextOf(ImagePathEdit);
    return ::BodyTag(body);
}

void TTBackgroundBox::DrawPreview()
{
    PaintBox1->Display(
        ToQColor(FBody.background),
        {
            {{.text = "This is the text color.", .color = StandardColor(FBody.text)}},
            {{.text = "This is a link", .color = StandardColor(FBody.link), .underlined = true}},
            {{.text = "This is a Visited Link",
              .color = StandardColor(FBody.visitedLink),
              .underlined = true}},
            {{.text = "This is an Active Link",
              .color = StandardColor(FBody.activeLink),
              .underlined = true}},
        });
}

void TTBackgroundBox::BrowseForImage()
{
    const auto path = ChooseFileToOpen(
        this, {.filter = "GIF Images (*.gif)|*.gif|JPEG Images (*.jpg)|*.jpg|All files (*.*)|*.*"});
    // Without a chosen path the field keeps its text.
    if (path)
        SetText(ImagePathEdit, RelativeUrl(*path, FPageFolder));
}
