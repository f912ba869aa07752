/*
 * Offers a URL in URLCombo that can be entered directly or composed from type, host and file. A
 * change to one of these parts runs ComposeURL, which overwrites URLCombo; nothing flows the other
 * way. Browsing passes the present parts through WithChosenFile and puts the result back into the
 * fields.
 */
#include "app/dialogs/InsertURLBox.h"

#include "app/settings/Options.h"
#include "platform/desktop/FileDialogs.h"

TInsertURLBox::TInsertURLBox(QWidget* owner, TPath pageFolder)
    : TDialog(owner, "InsertURLBox", "Link to URL"), FPageFolder(std::move(pageFolder))
{
    SetWidthInCharacters(URLCombo, 75);
    setLayout(Column({
        Labelled("Enter URL (Uniform Resource Locator):", URLCombo),
        Group({}, Form({
                      {"URL type:", URLTypesCombo},
                      {"Host:", HostCombo},
                      {"File:", Row({FileEdit, BrowseBtn})},
                      {"", IncludeLocalPathCheck},
                  })),
        Stretch,
        Buttons({.ok = "OkButton", .cancel = "BitBtn2", .help = "BitBtn1", .helpTopic = "link_url"}),
    }));

    // Nothing is composed here at the start, so URLCombo keeps its initial text until a part
    // changes.
    for (QLineEdit* part : {URLTypesCombo->lineEdit(), HostCombo->lineEdit(), FileEdit})
        connect(part, &QLineEdit::textChanged, this, &TInsertURLBox::ComposeURL);
    OnClick(BrowseBtn, [this] { BrowseForFile(); });
}

bool TInsertURLBox::Confirm()
{
    // The URL and the host go into separate histories. A failure to store one is shown and does
    // not stop the other.
    RememberText(URLCombo, UrlHistory);
    RememberText(HostCombo, HostHistory);
    return true;
}

TLinkTarget TInsertURLBox::Target() const
{
    return {.type = TextOf(URLTypesCombo), .host = TextOf(HostCombo), .file = TextOf(FileEdit)};
}

void TInsertURLBox::ComposeURL()
{
    SetText(URLCombo, ComposedUrl(Target()));
}

void TInsertURLBox::BrowseForFile()
{
    const auto path = ChooseFileToOpen(this, {.title = "Select File", .filter = DocumentFilter});
    if (!path)
        return;
    const TLinkTarget target = WithChosenFile(Target(), *path,
                                              {.includeLocalPath = IncludeLocalPathCheck->isChecked(),
                                               .forceHtmlExtension = Options().ForceHTMLExt,
                                               .pageFolder = FPageFolder});
    // Each text that changes here already composes a URL from partly old values. The last call
    // below sees all three new ones.
    SetText(URLTypesCombo, target.type);
    SetText(HostCombo, target.host);
    SetText(FileEdit, target.file);
    ComposeURL(); // even when the same file was chosen again
}
