/*
 * Turns controls placed by hand into the HTML of a form. A choice in the palette makes the
 * creation area ready, and a press there uses up that choice to create and place one control.
 * Previewing and confirming both rebuild the HTML from the list of controls.
 */
#include "app/designers/FormDesigner.h"

#include "app/designers/TablePreview.h"

TFormDesigner::TFormDesigner(QWidget* owner) : TDialog(owner, "FormDesigner", "Form Designer")
{
    setLayout(Column({
        Row({Column({Panel1, Stretch, PreviewButton, ClearButton}), CreationArea}),
        Buttons({.ok = "OkButton", .cancel = "BitBtn2", .help = "BitBtn3", .helpTopic = "form_designer"}),
    }));
    SetClientSize(600, 460);

    connect(Panel1, &TControlPalette::ChoiceChanged, CreationArea, &TCreationArea::SetReadyToPlace);
    connect(CreationArea, &TCreationArea::Pressed, this, &TFormDesigner::PlaceControl);
    OnClick(PreviewButton, [this] { PreviewButtonClick(); });
    OnClick(ClearButton, [this] { ClearButtonClick(); });
}

void TFormDesigner::PlaceControl(QPoint position)
{
    // Without a choice waiting, a press places nothing.
    if (const std::optional<TControlKind> kind = Panel1->TakeChoice()) {
        FControlList.push_back(NewControl(*kind));
        CreationArea->Place(FControlList.back()->Widget(), position);
    }
}

void TFormDesigner::PreviewButtonClick()
{
    BuildFormHtml();
    TTablePreview(this, "FormDesigner: Preview", FHtmlLines).ShowModal();
}

void TFormDesigner::ClearButtonClick()
{
    FControlList.clear();
    // Fitted after the list is emptied, so no old control counts.
    CreationArea->FitToControls();
}

bool TFormDesigner::Confirm()
{
    BuildFormHtml();
    return true;
}

void TFormDesigner::BuildFormHtml()
{
    // A control placed last but highest comes first in the HTML.
    FControlList.SortByTop();
    std::vector<TFormElement> elements;
    for (const auto& control : FControlList)
        elements.push_back(control->Element());
    // The leading colons select the free function, not this method.
    FHtmlLines = ::BuildFormHtml(elements);
}
