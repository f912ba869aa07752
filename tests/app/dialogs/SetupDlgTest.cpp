/*
 * Runs the setup dialog page by page and checks what OK stores in the settings file and what takes
 * effect in the running program. Options, the key map and the working directory are shared by the
 * whole process, so the fixture loads the key map before a test and resets the options after it.
 * Most tests hand Run a step that works the open dialog and closes it; settings that the dialog
 * should find must be saved before that.
 */
#include "app/dialogs/setup/SetupDlg.h"
#include "app/dialogs/ColorGrid.h"
#include "app/settings/KeyMap.h"
#include "app/settings/QuickKeys.h"
#include "app/settings/WorkDir.h"
#include "editlib/Zelkaru.h"
#include "platform/base/SettingsFile.h"
#include "tests/support/Limits.h"
#include "tests/support/ScriptedUser.h"

#include <QCheckBox>
#include <QTableWidget>
#include <QTest>

namespace {

class SetupDlg : public testing::Test {
protected:
    // Read afresh, so that translations set by an earlier test are gone.
    SetupDlg() { LoadKeyMap(OpenSettings()); }

    ~SetupDlg() override { Options() = {}; }

    static void ShowPage(const QDialog& dialog, int page) { Child<QTabWidget>(dialog).setCurrentIndex(page); }

    bool Run(std::function<void(QDialog&)> step)
    {
        // Queued first, because ShowModal returns only after the step has closed the dialog. The
        // result is true for OK and false for Cancel.
        user.Will(std::move(step));
        return TTabbedNotebookDlg(nullptr).ShowModal();
    }

    TScriptedUser user;
};

} // namespace

TEST_F(SetupDlg, EachSwitchShowsAndStoresItsOwnKey)
{
    // "proposed" is the state a switch has while nothing is stored. Control and key can differ in
    // name and in sense: a click on StandardBottom stores StandardTop as 0.
    const struct {
        const char* control;
        const char* key;
        bool proposed;
    } switches[] = {
        {"WordWrap", "WordWrap", false},
        {"NewlineAfterTitle", "NewlineAfterTitle", false},
        {"UseAcualCharacters", "UseActualCharacters", true},
        {"DocOptionsDlg", "DocOptionsDlg", true},
        {"LowerCaseTags", "LowerCaseTags", true},
        {"ForceHTMLExtCheck", "ForceHTMLExt", true},
        {"NeverUseCenterCheck", "NeverUseCENTER", true},
        {"MaximizeCheck", "Maximize", false},
        {"NetscapeDDECheck", "NetscapeDDE", false},
        {"SyntaxHighlighting", "SyntaxHighlighting", true},
        {"DisplayStandardSpeedBar", "DisplayStandardSpeedBar", true},
        {"DisplayCommonSpeedBar", "DisplayCommonSpeedBar", true},
        {"DisplayExtendedSpeedBar", "DisplayExtendedSpeedBar", true},
        {"DisplaySpecialSpeedBar", "DisplaySpecialSpeedBar", true},
        {"StandardBottom", "StandardTop", true},
        {"CommonBottom", "CommonTop", true},
        {"ExtendedTop", "ExtendedTop", false},
        {"SpecialTop", "SpecialTop", false},
    };
    // One more is turned over in each round, and those of the earlier rounds must be read back and kept;
    // the others are not written at all.
    for (const auto& turned : switches) {
        // A new dialog in each round has to take the earlier changes from the settings, not from
        // its own controls.
        TTabbedNotebookDlg dialog(nullptr);
        Click(dialog, turned.control);
        Click(dialog, "OKBtn");
        const TProfile settings = OpenSettings();
        for (const auto& each : switches) {
            // -1 stands for a key that is absent. After the third round WordWrap and
            // NewlineAfterTitle are 1, UseActualCharacters is 0 and the other fifteen are -1.
            EXPECT_EQ(settings.ReadInteger("Setup", each.key, -1), &each <= &turned ? !each.proposed : -1)
                << each.key << " after " << turned.control;
        }
    }
    EXPECT_FALSE(Options().LowerCaseTags);
}

TEST_F(SetupDlg, CancelWritesNothingButLeavesInForceWhatOpeningApplied)
{
    EXPECT_FALSE(Run([](QDialog& dialog) {
        EXPECT_TRUE(dialog.minimumSize() == dialog.maximumSize()) << "a fixed border";
        Click(dialog, "LowerCaseTags");
        Child<QTableWidget>(dialog).item(0, 1)->setText("dropped");
        dialog.reject();
    }));
    // Nothing is stored, so these are the proposed values, put in force by opening the dialog. The
    // click on LowerCaseTags before Cancel does not count.
    EXPECT_TRUE(Options().UseActualCharacters);
    EXPECT_TRUE(Options().LowerCaseTags);
    EXPECT_EQ(QuickKeys()[0], "");
    // Not even the folder for the settings may be created.
    EXPECT_FALSE(FileExists(SettingsFolder()));
}

TEST_F(SetupDlg, StoresPathsInTheirOwnCaseAndEntersTheWorkingDirectory)
{
    // Made absolute while the old working directory is current, since OK is going to change it.
    const TPath site = absolute(TPath("Site"));
    create_directory(site);
    WriteWholeFile(site / "Browser", "");
    ASSERT_TRUE(Run([&](QDialog& dialog) {
        // Queued from inside the running step, for the file dialog that the next click brings up.
        user.WillChooseFile(site / "Browser");
        Click(dialog, "TestProgBrowseBtn");
        ShowPage(dialog, 1);
        Child<QLineEdit>(dialog, "ImageEditorEdit").setFocus();
        TypeKeys(dialog, "Viewer -f\t\t" + site.string() + "\r");
    }));
    EXPECT_EQ(OpenSettings().ReadString("Setup", "TestProgram"), site / "Browser");
    EXPECT_EQ(OpenSettings().ReadString("Setup", "ImageViewer"), "Viewer -f");
    EXPECT_EQ(WorkDirPath(), site);

    ASSERT_TRUE(Run([](QDialog& dialog) {
        Child<QLineEdit>(dialog, "WorkDirEdit").clear();
        dialog.accept();
    }));
    // The default "missing" tells a stored empty value from a key that was never written. An empty
    // folder name is stored, but the program stays in the folder it was in.
    EXPECT_EQ(OpenSettings().ReadString("Setup", "WorkDir", "missing"), "");
    EXPECT_EQ(WorkDirPath(), site);
}

TEST_F(SetupDlg, StoresAColourAsIndexAndComponents)
{
    TProfile before = OpenSettings();
    // Only the indices are stored here, without components, and the dialog must not add those for
    // a colour that nobody touched.
    before.WriteInteger("Syntax Highlighting", "TextColor", 4);
    before.WriteInteger("Syntax Highlighting", "CommentsColor", 16);
    before.Save();
    ASSERT_TRUE(Run([](QDialog& dialog) {
        ShowPage(dialog, 3);
        Click(dialog, "HTMLTagsRadio");
        auto& grid = Child<TColorGrid>(dialog, "ColorGrid2");
        QTest::mouseClick(&grid, Qt::LeftButton, {}, grid.CellRect(TColorIndex::Olive).center());
        // A right click has no effect on this page: the result is still olive, and not white.
        QTest::mouseClick(&grid, Qt::RightButton, {}, grid.CellRect(TColorIndex::White).center());
        dialog.accept();
    }));

    const TProfile settings = OpenSettings();
    std::string stored;
    // Each value is followed by a space, so an absent key shows as a space alone. "4" and four
    // spaces are the text colour with its index but no components; olive gives "3 128 128 0 ".
    for (const std::string name : {"Text", "Tags", "Entities", "Comments"}) {
        for (const char* part : {"Color", "R", "G", "B"})
            stored += settings.ReadString("Syntax Highlighting", name + part) + " ";
    }
    EXPECT_EQ(stored, "4    3 128 128 0     16    ") << "only the class that was given a colour is written";
}

TEST_F(SetupDlg, WritesTheTwelveComponentsBeforeTheFourIndices)
{
    ASSERT_TRUE(Run([](QDialog& dialog) {
        ShowPage(dialog, 3);
        auto& grid = Child<TColorGrid>(dialog, "ColorGrid2");
        for (const char* name : {"NormalTextRadio", "HTMLTagsRadio", "EntitiesRadio", "CommentsRadio"}) {
            Click(dialog, name);
            QTest::mouseClick(&grid, Qt::LeftButton, {}, grid.CellRect(TColorIndex::Silver).center());
        }
        dialog.accept();
    }));
    // Read as plain text, because the order of the lines cannot be seen through the settings
    // class.
    const std::string file = ReadWholeFile(SettingsFolder() / SettingsFileName);
    // A missing section makes find return npos, and substr then throws, so the test fails here.
    std::string_view rest = std::string_view(file).substr(file.find("[Syntax Highlighting]"));
    TakeLine(rest);
    std::string keys;
    // The section ends at the first line without an equals sign, be it blank, a new heading or the
    // end of the file.
    for (std::string_view line = TakeLine(rest); line.find('=') != std::string_view::npos;
         line = TakeLine(rest))
        keys.append(line.substr(0, line.find('='))).append(" ");
    EXPECT_EQ(keys, "TextR TextG TextB TagsR TagsG TagsB EntitiesR EntitiesG EntitiesB CommentsR CommentsG "
                    "CommentsB TextColor TagsColor EntitiesColor CommentsColor ");
}

TEST_F(SetupDlg, TranslatesTheCharacterOfTheKeyThatIsDown)
{
    ASSERT_TRUE(Run([](QDialog& dialog) {
        ShowPage(dialog, 4);
        TypeKeys(dialog, "\t");
        // The arrow keys below are counted from this button, so another start would lead to
        // another character.
        ASSERT_EQ(dialog.focusWidget()->objectName(), "LSqBracketBtn");
        // The focus is looked up anew for each key, as the arrows move it from button to button.
        for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Left, Qt::Key_Left})
            QTest::keyClick(dialog.focusWidget(), key);
        TypeKeys(dialog, "\t ");
        EXPECT_EQ(Child<QLineEdit>(dialog, "CurrentEdit").text(), "<");
        TypeKeys(dialog, "0123456789");
        // Ten digits are typed and eight are kept. The translation is in force at once, before OK.
        EXPECT_EQ(KeyTranslation('<'), "01234567");

        Click(dialog, "ExclamationBtn");
        // These letters must not end up in any translation: '!' still stands for itself
        // afterwards.
        TypeKeys(dialog, "nowhere\r");
    }));
    // The key is the character's code in decimal, 60 for '<'.
    EXPECT_EQ(OpenSettings().ReadString("KeyMap", "60"), "01234567");
    EXPECT_EQ(KeyTranslation(','), ",");
    EXPECT_EQ(KeyTranslation('!'), "!");
}

TEST_F(SetupDlg, KeepsAQuickKeyThatIsStillBeingTypedAndStaysOpenWhenItCannotSave)
{
    ASSERT_TRUE(Run([&](QDialog& dialog) {
        ShowPage(dialog, 5);
        auto& grid = Child<QTableWidget>(dialog, "StringGrid1");
        grid.setFocus();
        // Rows 0 to 25 are the keys A to Z, with the text in column 1. The cell is left open, so
        // OK itself has to take over what was typed, with its space at the end.
        grid.setCurrentCell(25, 1);
        TypeKeys(dialog, "<B>last ");
        {
            // Ends with the block, so that the next OK finds room to write.
            const TFullDisk full(4);
            Click(dialog, "OKBtn");
        }
        EXPECT_THAT(user.TakeMessages(),
                    testing::ElementsAre(
                        testing::EndsWith("VORNIKAX.INI: the file would be larger than the system allows.")));
        ASSERT_TRUE(dialog.isVisible());

        // Typed at once after a click on the current cell, which opens it.
        grid.setCurrentCell(0, 1);
        // The cell must be open as soon as the click is over, or the first letters typed would be
        // lost.
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(grid.currentIndex()).center());
        EXPECT_TRUE(grid.indexWidget(grid.currentIndex()));
        TypeKeys(dialog, "first");
        Click(dialog, "OKBtn");
    }));
    EXPECT_EQ(OpenSettings().ReadString("QuickKeys", "A"), "first");
    EXPECT_EQ(OpenSettings().ReadString("QuickKeys", "Z"), "<B>last ");
}

TEST_F(SetupDlg, OkReachesAnOpenDocument)
{
    TProfile before = OpenSettings();
    // Stored as off, so that the click in the dialog turns wrapping on.
    before.WriteBool("Setup", "WordWrap", false);
    before.Save();
    QWidget host;
    HWND editor = CreateDLLEditWindow(&host);
    editor->resize(200, 100);
    host.show();
    SendMessage(editor, EDITDLL_Insert, 0, reinterpret_cast<LPARAM>("<HR>"));
    // A small corner at the start of the text, where the inserted tag shows its colour.
    const auto picture = [&] { return editor->grab({0, 0, 20, 20}).toImage(); };
    const QImage coloured = picture();

    // Highlighting is on by default, so its click turns it off, and the picture of the same tag
    // has to change without the document being opened again.
    ASSERT_TRUE(Run([](QDialog& dialog) {
        Click(dialog, "WordWrap");
        Click(dialog, "SyntaxHighlighting");
        dialog.accept();
    }));
    EXPECT_TRUE(picture() != coloured);

    // 30 words and 29 spaces make 149 characters, far too many for a window 200 pixels wide. No
    // Enter is sent, so the further lines in the saved file come from wrapping.
    for (const char character : JoinLines(TStrings(30, "word"), " "))
        SendMessage(editor, WM_CHAR, character);
    SendMessage(editor, EDITDLL_SetFileName, 0, reinterpret_cast<LPARAM>("page.htm"));
    SendMessage(editor, EDITDLL_FILESAVE);
    EXPECT_GT(SplitLines(ReadWholeFile("page.htm")).size(), 2u);
    // Released while its host window still exists.
    FreeDLLEditWindow(editor);
}

TEST_F(SetupDlg, AKeyTranslationOfEmojiIsStoredWhole)
{
    ASSERT_TRUE(Run([](QDialog& dialog) {
        ShowPage(dialog, 4);
        Click(dialog, "RSqBracketBtn");
        Paste(Child<QLineEdit>(dialog, "CurrentEdit"), "a\U0001F600\U0001F600\U0001F600\U0001F600");
        // With this, nine characters have been pasted. The limit of eight counts whole characters,
        // so the last 中 is dropped and no emoji is cut, although the eight take 13 QString units.
        Paste(Child<QLineEdit>(dialog, "CurrentEdit"), "\U0001F600\u4E2D\u4E2D\u4E2D", TPasteAt::End);
        TypeKeys(dialog, "\r");
    }));
    // 93 is the code of ']', the character of the button clicked.
    EXPECT_EQ(OpenSettings().ReadString("KeyMap", "93"),
              "a\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\u4E2D\u4E2D");
}
