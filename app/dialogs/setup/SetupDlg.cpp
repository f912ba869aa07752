/*
 * Loads the settings into FSetup, shows them on pages that write back into it, and on Confirm puts
 * them in force and saves them. Two pages work outside FSetup: the Keyboard page changes the key
 * map directly, and the QuickKeys page holds a copy until its Apply. Confirm therefore saves three
 * things: FSetup, the QuickKeys and the key map.
 */
#include "app/dialogs/setup/SetupDlg.h"

#include "app/dialogs/setup/ColorsPage.h"
#include "app/dialogs/setup/KeyboardPage.h"
#include "app/dialogs/setup/PlainPages.h"
#include "app/dialogs/setup/QuickKeysPage.h"
#include "app/settings/KeyMap.h"
#include "app/settings/QuickKeys.h"
#include "app/settings/WorkDir.h"
#include "editlib/Zelkaru.h"
#include "platform/base/SettingsFile.h"
#include "platform/desktop/Help.h"

namespace {

struct TPage {
    QString title;
    QWidget* contents;
    std::string_view helpTopic;
};

} // namespace

TTabbedNotebookDlg::TTabbedNotebookDlg(QWidget* owner)
    : TDialog(owner, "TabbedNotebookDlg", "Vornik Pro Setup")
{
    const TProfile settings = OpenSettings();
    FSetup = LoadSetup(settings);
    ApplySetup();
    // Must come before the page is made, because its constructor copies the QuickKeys into its
    // grid.
    LoadQuickKeys(settings);
    FQuickKeysPage = new TQuickKeysPage;

    const std::vector<TPage> pages = {
        {.title = "Options", .contents = NewOptionsPage(FSetup), .helpTopic = "setup_options"},
        {.title = "Paths", .contents = NewPathsPage(FSetup), .helpTopic = "setup_paths"},
        {.title = "SpeedBars", .contents = NewSpeedBarsPage(FSetup), .helpTopic = "setup_speedbars"},
        {.title = "Colors", .contents = new TColorsPage(FSetup.syntax), .helpTopic = "setup_colors"},
        {.title = "Keyboard", .contents = new TKeyboardPage, .helpTopic = "setup_keyboard"},
        {.title = "QuickKeys", .contents = FQuickKeysPage, .helpTopic = "setup_quickkeys"},
    };
    for (const TPage& page : pages) {
        page.contents->layout()->setContentsMargins(16, 16, 16, 16);
        SetupNoteBook->addTab(page.contents, page.title);
    }
    SetupNoteBook->setUsesScrollButtons(false);

    QDialogButtonBox* buttons = Buttons({.ok = "OKBtn", .cancel = "CancelBtn", .help = "HelpBtn"});
    // The tabs were added in the order of `pages`, so the tab's index finds the topic: 3 is Colors
    // and opens setup_colors. The handler takes a copy, as the vector ends with the constructor.
    OnClick(buttons->button(QDialogButtonBox::Help),
            [this, pages] { ShowHelpTopic(this, pages[SetupNoteBook->currentIndex()].helpTopic); });
    setLayout(Column({SetupNoteBook, buttons}));
    FixBorder();
}

bool TTabbedNotebookDlg::Confirm()
{
    // First, so that settings which cannot be saved still serve until the program ends.
    ApplySetup();
    // Must come before SaveQuickKeys, since the edited texts are only in the grid until now.
    FQuickKeysPage->Apply();

    TProfile settings = OpenSettings();
    SaveSetup(settings, FSetup);
    SaveQuickKeys(settings);
    SaveKeyMap(settings);
    // Nothing changed: a missing file stays missing, and one that cannot be written is no obstacle.
    if (settings.HasChanges())
        settings.Save();
    LoadSHColors();
    return true;
}

void TTabbedNotebookDlg::ApplySetup() const
{
    Options() = FSetup.options;
    SetWordWrap(FSetup.wordWrap);
    // An empty field leaves the present working directory as it is.
    if (!FSetup.workDir.empty())
        SetWorkDir(FSetup.workDir);
}
