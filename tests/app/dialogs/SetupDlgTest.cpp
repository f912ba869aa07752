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
    SetupDlg() { LoadKeyMap(OpenSettings()); }

    ~SetupDlg() override { Options() = {}; }

    static void ShowPage(const QDialog& dialog, int page) { Child<QTabWidget>(dialog).setCurrentIndex(page); }

    bool Run(std::function<void(QDialog&)> step)
    {
        user.Will(std::move(step));
        return TTabbedNotebookDlg(nullptr).ShowModal();
    }

    TScriptedUser user;
};

} // namespace

TEST_F(SetupDlg, EachSwitchShowsAndStoresItsOwnKey)
{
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
    // One more is turned over in each round, and those of the earlier rounds must be read back and kept.
    for (const auto& turned : switches) {
        TTabbedNotebookDlg dialog(nullptr);
        Click(dialog, turned.control);
        Click(dialog, "OKBtn");
        const TProfile settings = OpenSettings();
        for (const auto& each : switches) {
            EXPECT_EQ(settings.ReadInteger("Setup", each.key, -1), each.proposed != (&each <= &turned))
                << each.key << " after " << turned.control;
        }
    }
    EXPECT_FALSE(Options().LowerCaseTags);
}

TEST_F(SetupDlg, OkOnAnEmptySettingsFileWritesWhatWasInForce)
{
    // Each value is the one that the program, the markup commands or the edit windows use in the key's
    // absence.
    LoadOptions(OpenSettings());
    const TOptions options = Options();
    const TStrings inForce = {
        "SyntaxHighlighting=1",
        "WordWrap=0",
        "NewlineAfterTitle=" + std::to_string(options.NewlineAfterTitle),
        "LowerCaseTags=" + std::to_string(options.LowerCaseTags),
        "Maximize=0",
        "ForceHTMLExt=" + std::to_string(options.ForceHTMLExt),
        "NeverUseCENTER=" + std::to_string(options.NeverUseCENTER),
        "UseActualCharacters=" + std::to_string(options.UseActualCharacters),
        "DocOptionsDlg=1",
        "DisplayCommonSpeedBar=1",
        "DisplayStandardSpeedBar=1",
        "DisplayExtendedSpeedBar=1",
        "DisplaySpecialSpeedBar=1",
        "StandardTop=1",
        "CommonTop=1",
        "ExtendedTop=0",
        "SpecialTop=0",
        "TestProgram=",
        "NetscapeDDE=0",
        "ImageViewer=",
        "WorkDir=",
    };
    const TStrings coloursInForce = {
        "TextR=0",       "TextG=0",      "TextB=0",         "TagsR=0",         "TagsG=0",       "TagsB=255",
        "EntitiesR=255", "EntitiesG=0",  "EntitiesB=0",     "CommentsR=0",     "CommentsG=128", "CommentsB=0",
        "TextColor=0",   "TagsColor=12", "EntitiesColor=9", "CommentsColor=2",
    };

    const auto translations = [] {
        std::string all;
        for (char character = ' '; character <= '~'; ++character)
            all += KeyTranslation(character) + '|';
        return all;
    };
    const std::string translationsInForce = translations();

    ASSERT_TRUE(Run([](QDialog& dialog) {
        EXPECT_TRUE(Child<QCheckBox>(dialog, "UseAcualCharacters").isChecked());
        auto& ok = Child<QAbstractButton>(dialog, "OKBtn");
        QTest::mouseClick(&ok, Qt::LeftButton, {}, ok.rect().center());
    }));
    const TProfile settings = OpenSettings();
    for (const auto& [section, entries] :
         {std::pair("Setup", inForce), {"Syntax Highlighting", coloursInForce}}) {
        EXPECT_EQ(settings.ReadSectionValues(section).size(), entries.size()) << section;
        for (const std::string& entry : entries) {
            const size_t equals = entry.find('=');
            EXPECT_EQ(settings.ReadString(section, entry.substr(0, equals), "missing"),
                      entry.substr(equals + 1))
                << entry;
        }
    }
    EXPECT_TRUE(Options().UseActualCharacters);
    LoadKeyMap(settings);
    EXPECT_EQ(translations(), translationsInForce);
    EXPECT_EQ(settings.ReadSectionValues("QuickKeys"), TStrings(26, ""));
}

TEST_F(SetupDlg, CancelWritesNothingButLeavesInForceWhatOpeningApplied)
{
    EXPECT_FALSE(Run([](QDialog& dialog) {
        EXPECT_TRUE(dialog.minimumSize() == dialog.maximumSize()) << "a fixed border";
        Click(dialog, "LowerCaseTags");
        Child<QTableWidget>(dialog).item(0, 1)->setText("dropped");
        dialog.reject();
    }));
    EXPECT_TRUE(Options().UseActualCharacters);
    EXPECT_TRUE(Options().LowerCaseTags);
    EXPECT_EQ(QuickKeys()[0], "");
    EXPECT_FALSE(FileExists(SettingsFolder()));
}

TEST_F(SetupDlg, StoresPathsInTheirOwnCaseAndEntersTheWorkingDirectory)
{
    const TPath site = absolute(TPath("Site"));
    create_directory(site);
    WriteWholeFile(site / "Browser", "");
    ASSERT_TRUE(Run([&](QDialog& dialog) {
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
    EXPECT_EQ(OpenSettings().ReadString("Setup", "WorkDir", "missing"), "");
    EXPECT_EQ(WorkDirPath(), site);
}

TEST_F(SetupDlg, StoresAColourAsIndexAndComponents)
{
    TProfile before = OpenSettings();
    before.WriteInteger("Syntax Highlighting", "TextColor", 4);
    before.WriteInteger("Syntax Highlighting", "CommentsColor", 16);
    before.Save();
    ASSERT_TRUE(Run([](QDialog& dialog) {
        ShowPage(dialog, 3);
        Click(dialog, "HTMLTagsRadio");
        auto& grid = Child<TColorGrid>(dialog, "ColorGrid2");
        QTest::mouseClick(&grid, Qt::LeftButton, {}, grid.CellRect(TColorIndex::Olive).center());
        QTest::mouseClick(&grid, Qt::RightButton, {}, grid.CellRect(TColorIndex::White).center());
        dialog.accept();
    }));

    const TProfile settings = OpenSettings();
    std::string stored;
    for (const std::string name : {"Text", "Tags", "Entities", "Comments"}) {
        for (const char* part : {"Color", "R", "G", "B"})
            stored += settings.ReadString("Syntax Highlighting", name + part) + " ";
    }
    EXPECT_EQ(stored, "0 0 0 0 3 128 128 0 9 255 0 0 2 0 128 0 ") << "an index alone is not what is drawn";
}

TEST_F(SetupDlg, OkWithoutAChangeKeepsEveryColourAsTheDocumentsDrawIt)
{
    const std::array<std::string, 4> classes = {"Text", "Tags", "Entities", "Comments"};
    const std::array<TRgb, 4> usual = {StandardColor(TColorIndex::Black), StandardColor(TColorIndex::Blue),
                                       StandardColor(TColorIndex::Red), StandardColor(TColorIndex::Green)};
    std::vector<TRgb> colours = {{10, 20, 30}}; // none of the sixteen on offer
    for (int index = 0; index < StandardColorCount; ++index)
        colours.push_back(StandardColor(static_cast<TColorIndex>(index)));
    const TPath file = SettingsFolder() / SettingsFileName;

    int round = 0;
    for (const TRgb& colour : colours) {
        // Bits 0 to 2: the red, green and blue component is in the file; bit 3: an index is. Each round
        // gives one of the classes a colour, and the documents draw a missing component as usual.
        for (int given = 0; given < 16; ++given, ++round) {
            const std::string& name = classes.at(round % 4);
            const TRgb usualColour = usual.at(round % 4);
            const std::array<int, 3> components = {colour.red, colour.green, colour.blue};
            std::array<int, 3> drawn = {usualColour.red, usualColour.green, usualColour.blue};
            const std::optional<TColorIndex> index = StandardIndexOf(colour);
            const int storedIndex = index ? static_cast<int>(*index) : 9;

            std::filesystem::remove(file);
            TProfile before = OpenSettings();
            for (size_t part = 0; part < 3; ++part) {
                if (given & 1 << part) {
                    before.WriteInteger("Syntax Highlighting", name + "RGB"[part], components.at(part));
                    drawn.at(part) = components.at(part);
                }
            }
            if (given & 8)
                before.WriteInteger("Syntax Highlighting", name + "Color", storedIndex);
            before.Save();

            TTabbedNotebookDlg dialog(nullptr);
            Click(dialog, "OKBtn");
            const TProfile after = OpenSettings();
            const std::string form = name + " " + std::to_string(colour.red) + "," +
                                     std::to_string(colour.green) + "," + std::to_string(colour.blue) +
                                     " given " + std::to_string(given);
            for (size_t part = 0; part < 3; ++part)
                EXPECT_EQ(after.ReadInteger("Syntax Highlighting", name + "RGB"[part], -1), drawn.at(part))
                    << form;
            const std::optional<TColorIndex> drawnIndex = StandardIndexOf({drawn[0], drawn[1], drawn[2]});
            const int expectedIndex = drawnIndex  ? static_cast<int>(*drawnIndex)
                                      : given & 8 ? storedIndex
                                                  : -1;
            EXPECT_EQ(after.ReadInteger("Syntax Highlighting", name + "Color", -1), expectedIndex) << form;
        }
    }
}

TEST_F(SetupDlg, ReadsAColourComponentAsTheDocumentsDo)
{
    // Only leading digits count, and only the low byte of them; an empty value is a missing one.
    const std::pair<const char*, int> cases[] = {
        {"0x80", 0}, {"300", 44}, {"-5", 0}, {"", 255}, {"64 or so", 64}};
    for (const auto& [value, drawn] : cases) {
        TProfile before = OpenSettings();
        before.WriteString("Syntax Highlighting", "TagsB", value);
        before.Save();
        TTabbedNotebookDlg dialog(nullptr);
        Click(dialog, "OKBtn");
        EXPECT_EQ(OpenSettings().ReadInteger("Syntax Highlighting", "TagsB", -1), drawn) << value;
    }
}

TEST_F(SetupDlg, WritesTheTwelveComponentsBeforeTheFourIndices)
{
    ASSERT_TRUE(Run([](QDialog& dialog) { dialog.accept(); }));
    const std::string file = ReadWholeFile(SettingsFolder() / SettingsFileName);
    std::string_view rest = std::string_view(file).substr(file.find("[Syntax Highlighting]"));
    TakeLine(rest);
    std::string keys;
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
        ASSERT_EQ(dialog.focusWidget()->objectName(), "LSqBracketBtn");
        for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Left, Qt::Key_Left})
            QTest::keyClick(dialog.focusWidget(), key);
        TypeKeys(dialog, "\t ");
        EXPECT_EQ(Child<QLineEdit>(dialog, "CurrentEdit").text(), "<");
        TypeKeys(dialog, "0123456789");
        EXPECT_EQ(KeyTranslation('<'), "01234567");

        Click(dialog, "ExclamationBtn");
        TypeKeys(dialog, "nowhere\r");
    }));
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
        grid.setCurrentCell(25, 1);
        TypeKeys(dialog, "<B>last ");
        {
            const TFullDisk full(4);
            Click(dialog, "OKBtn");
        }
        EXPECT_THAT(user.TakeMessages(),
                    testing::ElementsAre(
                        testing::EndsWith("VORNIKAX.INI: the file would be larger than the system allows.")));
        ASSERT_TRUE(dialog.isVisible());

        // Typed at once after a click on the current cell, which opens it.
        grid.setCurrentCell(0, 1);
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
    before.WriteBool("Setup", "WordWrap", false);
    before.Save();
    QWidget host;
    HWND editor = CreateDLLEditWindow(&host);
    editor->resize(200, 100);
    host.show();
    SendMessage(editor, EDITDLL_Insert, 0, reinterpret_cast<LPARAM>("<HR>"));
    const auto picture = [&] { return editor->grab({0, 0, 20, 20}).toImage(); };
    const QImage coloured = picture();

    ASSERT_TRUE(Run([](QDialog& dialog) {
        Click(dialog, "WordWrap");
        Click(dialog, "SyntaxHighlighting");
        dialog.accept();
    }));
    EXPECT_TRUE(picture() != coloured);

    for (const char character : JoinLines(TStrings(30, "word"), " "))
        SendMessage(editor, WM_CHAR, character);
    SendMessage(editor, EDITDLL_SetFileName, 0, reinterpret_cast<LPARAM>("page.htm"));
    SendMessage(editor, EDITDLL_FILESAVE);
    EXPECT_GT(SplitLines(ReadWholeFile("page.htm")).size(), 2u);
    FreeDLLEditWindow(editor);
}

TEST_F(SetupDlg, AKeyTranslationOfEmojiIsStoredWhole)
{
    ASSERT_TRUE(Run([](QDialog& dialog) {
        ShowPage(dialog, 4);
        Click(dialog, "RSqBracketBtn");
        Paste(Child<QLineEdit>(dialog, "CurrentEdit"), "a\U0001F600\U0001F600\U0001F600\U0001F600");
        Paste(Child<QLineEdit>(dialog, "CurrentEdit"), "\U0001F600\u4E2D\u4E2D\u4E2D", TPasteAt::End);
        TypeKeys(dialog, "\r");
    }));
    EXPECT_EQ(OpenSettings().ReadString("KeyMap", "93"),
              "a\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\u4E2D\u4E2D");
}
