// The menus that act on the program itself.

#include "app/commands/Actions.h"
#include "app/commands/ProgramLayout.h"
#include "app/designers/PageWizDlg.h"
#include "app/dialogs/setup/SetupDlg.h"
#include "app/document/EditorFont.h"
#include "app/mainwindow/AboutBox.h"
#include "app/mainwindow/MainForm.h"
#include "platform/base/SettingsFile.h"
#include "platform/desktop/Help.h"

using enum TItemKind;

namespace {

// Makes a fresh dialog at each click and drops its answer, so it suits dialogs that do all their
// work themselves. One whose result is needed afterwards wants its own handler, as
// HTMLPageBuilder1Click shows.
template <class TShownDialog>
TCommand ShowDialog()
{
    return Unrecorded([](TMainForm& form) { TShownDialog(&form).ShowModal(); });
}

// Keeps the pointer and not a copy of the text, so the name must outlive the command, as a string
// literal does.
TCommand Toggle(const char* speedBar)
{
    return Unrecorded([speedBar](TMainForm& form) { form.ToggleSpeedBar(speedBar); });
}

// The document area is fetched at each run. Nothing here checks for open windows; the rows leave
// that to NeedsDocument.
TCommand Arrange(void (TDocumentArea::*operation)())
{
    return Unrecorded([operation](TMainForm& form) { (form.DocumentArea().*operation)(); });
}

// Takes a plain function pointer, so a lambda that captures something does not fit. The main form
// is passed as the widget to show the help for.
TCommand Help(void (*show)(QWidget*))
{
    return Unrecorded([show](TMainForm& form) { show(&form); });
}

/// The other open documents keep their font; those opened later get the new one.
void Font1Click(TMainForm& form)
{
    // The dialog starts from the font in the settings, which may differ from the one that the
    // active document is using.
    const std::optional<LOGFONT> font = ChooseFont(&form, ReadEditorFont(OpenSettings()));
    if (!font)
        return;
    if (TMDIChild* document = form.ActiveDocument())
        document->ApplyFont(*font);
    // Opened anew after the dialog instead of being kept from before it. A cancelled choice has
    // already returned, so it changes neither the document nor the settings.
    TProfile settings = OpenSettings();
    WriteEditorFont(settings, *font);
    settings.Save();
}

// The wizard must stay alive after it closes, because the path of the saved file is asked of it
// then. Cancelling opens nothing.
void HTMLPageBuilder1Click(TMainForm& form)
{
    TPageWizDlg wizard(&form);
    if (wizard.ShowModal())
        form.OpenInNewWindow(wizard.SavedFile());
}

} // namespace

// clang-format off

TMenuItem OptionsMenu()
{
    // The names given to Toggle must match the first field of the rows in SpeedBars(). "Custom"
    // has no row there: its buttons come from the layout's customButton.
    return Menu("Options1", "&Options", "", {
        {"Setup1", "&Setup...", "", "Configure Vornik Pro options", ShowDialog<TTabbedNotebookDlg>()},
        {"Font1", "&Editor Font...", "", "Select an editor font", Unrecorded(Font1Click)},
        Separator(),
        {"StandardSpeedBar", "Standard SpeedBar", "", "Toggle display of the standard SpeedBar", Toggle("Standard")},
        {"CommonSpeedBar", "Common Tags SpeedBar", "", "Toggle display of the common tags SpeedBar", Toggle("Common")},
        {"ExtendedSpeedBar", "Extended Characters SpeedBar", "",
         "Toggle display of the extended characters SpeedBar", Toggle("Extended")},
        {"SpecialSpeedBar", "Special Characters SpeedBar", "",
         "Toggle display of the special characters SpeedBar", Toggle("Special")},
        {"CustomSpeedBar", "Custom SpeedBar", "", "Toggle display of the Custom SpeedBar", Toggle("Custom")},
    });
}

// All rows need a document, as the operations behind them arrange or close the document windows.
TMenuItem WindowMenu()
{
    return Menu("Window1", "&Window", "Window related commands such as Tile and Cascade", {
        {"WindowCascadeItem", "&Cascade", "",
         "Arrange windows to overlap", Arrange(&TDocumentArea::Cascade), NeedsDocument},
        {"WindowTileItem", "&Tile", "",
         "Arrange windows without overlap", Arrange(&TDocumentArea::Tile), NeedsDocument},
        {"WindowArrangeItem", "&Arrange Icons", "",
         "Arrange window icons at bottom of main window", Arrange(&TDocumentArea::ArrangeIcons), NeedsDocument},
        {"WindowMinimizeItem", "&Minimize All", "",
         "Minimize all windows", Arrange(&TDocumentArea::MinimizeAll), NeedsDocument},
        {"CloseAll1", "C&lose All", "", "Close all Editor Windows", Arrange(&TDocumentArea::CloseAll), NeedsDocument},
    });
}

// The three help rows differ only in the function they show. The page builder has its own handler
// because its result is opened in an editor window, while the About box needs nothing after it
// closes.
TMenuItem HelpMenu()
{
    return Menu("Help1", "&Help", "Help topics", {
        {"Contents1", "&Contents", "F1", "Go to the online help table of contents", Help(ShowHelpContents)},
        {"SearchforHelpon1", "&Search for Help on...", "", "Search for help on a topic", Help(ShowHelpSearch)},
        {"HowtouseHelp1", "&How to Use Help", "",
         "Display help on how to use the Windows Help System", Help(ShowHelpOnHelp)},
        {"HTMLPageBuilder1", "HTML Page &Builder...", "",
         "Quickly and easily build your own home page by following step-by-step instructions",
         Unrecorded(HTMLPageBuilder1Click)},
        Separator(),
        {"HelpAboutItem", "&About Vornik Pro...", "",
         "Display version and copyright information", ShowDialog<TAboutBox>()},
    });
}
