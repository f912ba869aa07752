#include "tests/app/program/Program.h"

#include <QMdiSubWindow>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

int TopOf(const TMainForm& form, const QString& name)
{
    return Child<QWidget>(form, name).mapTo(&form, QPoint()).y();
}

} // namespace

TEST(Frame, ItemsNeedADocument)
{
    TProgram program;
    const auto expectEnabled = [&](bool enabled) {
        for (const char* item : {"FileCloseItem", "Print1", "PasteItem", "WindowTileItem"})
            EXPECT_EQ(program.IsEnabled(item), enabled) << item;
        EXPECT_TRUE(program.IsEnabled("Undo1"));
    };
    expectEnabled(false);
    program.Open("page.htm", "");
    expectEnabled(true);
    program.Run("SpeedButton94");
    expectEnabled(false);
}

TEST(Frame, SpeedBarsFollowTheSettingsAndTheirSwitches)
{
    TProgram program("[Setup]\nCommonTop=0\nDisplayCustomSpeedBar=0\n");
    std::vector<int> tops;
    for (const char* name :
         {"StandardPanel", "MDIClient", "SpecialPanel", "ExtendedPanel", "CommonPanel", "Panel1"})
        tops.push_back(TopOf(program.form, name));
    EXPECT_TRUE(std::ranges::is_sorted(tops));

    program.Run("CustomSpeedBar");
    program.Run("ExtendedSpeedBar");
    EXPECT_TRUE(Child<QWidget>(program.form, "CustomPanel").isVisible());
    EXPECT_FALSE(Child<QWidget>(program.form, "ExtendedPanel").isVisible());
    EXPECT_EQ(OpenSettings().ReadString("Setup", "DisplayCustomSpeedBar"), "1");
    EXPECT_EQ(OpenSettings().ReadString("Setup", "DisplayExtendedSpeedBar"), "0");
}

TEST(Frame, SettingsThatCannotBeUsedDoNotStopTheProgram)
{
    create_directories(SettingsFolder() / SettingsFileName);
    TProgram program;
    program.Run("CommonSpeedBar");
    EXPECT_FALSE(Child<QWidget>(program.form, "CommonPanel").isVisible());
    EXPECT_TRUE(program.form.close());
    EXPECT_THAT(program.user.TakeMessages(),
                ElementsAre(HasSubstr("Unable to write to"), HasSubstr("Unable to write to")));
}

TEST(Frame, TheEditorFontDialogStartsFromTheDocumentsFont)
{
    // Confirmed unchanged, the dialog stores the font that the documents had, without a [Font] section too.
    const std::pair<std::string_view, TStrings> cases[] = {
        {"[Font]\nName=DejaVu Sans\nSize=-16\nBold=1\n", {"DejaVu Sans", "-16", "1", "0"}},
        {"[Font]\nSize=14\n", {"Courier New", "14", "0", "0"}},
        {"[Setup]\n", {"Courier New", "-12", "0", "0"}},
    };
    for (const auto& [settings, stored] : cases) {
        TProgram program(settings);
        program.Open("page.htm", "");
        program.user.WillAccept();
        program.Run("Font1");
        const TProfile after = OpenSettings();
        EXPECT_EQ((TStrings{after.ReadString("Font", "Name"), after.ReadString("Font", "Size"),
                            after.ReadString("Font", "Bold"), after.ReadString("Font", "Italic")}),
                  stored)
            << settings;
    }
}

TEST(Frame, HintsAreShownAsTheyStand)
{
    TProgram program;
    Child<QAction>(program.form, "Ampersand1").showStatusText(&program.form);
    EXPECT_EQ(program.Panel("StatusLine"), "Insert the HTML entity for a \"&\" symbol");
    EXPECT_EQ(Child<QWidget>(program.form, "SpeedButton8").toolTip(), "Horizontal Rule");
}

TEST(Frame, ARightClickOpensTheContextMenuInTwoColumns)
{
    TProgram program;
    TMDIChild& document = program.Open("page.htm", "");
    QTest::mousePress(Child<QAbstractScrollArea>(document).viewport(), Qt::RightButton);
    auto& menu = Child<QMenu>(program.form, "PopupMenu1");
    ASSERT_TRUE(menu.isVisible());
    const auto placeOf = [&](const char* item) { return menu.actionGeometry(&Child<QAction>(menu, item)); };
    EXPECT_EQ(placeOf("DT1").top(), placeOf("Heading11").top());
    EXPECT_EQ(placeOf("Registered2").top(), placeOf("LI1").top());
    EXPECT_LT(menu.height(), placeOf("LI1").bottom() + 10);
    menu.close();
}

TEST(Frame, TilesOneAboveTheOtherAndLeavesTheIconsFree)
{
    TProgram program("[Setup]\nMaximize=1\n");
    for (const char* name : {"a.htm", "b.htm", "c.htm"})
        program.Open(name, "");
    const QList<QMdiSubWindow*> frames = program.form.DocumentArea().subWindowList();
    EXPECT_TRUE(frames[2]->isMaximized());
    program.Run("WindowMinimizeItem");
    EXPECT_TRUE(std::ranges::all_of(frames, &QWidget::isMinimized));
    frames[1]->showNormal();
    frames[2]->showMaximized();
    program.Run("WindowTileItem");

    const QRect room = program.form.DocumentArea().viewport()->rect();
    EXPECT_EQ(frames[0]->geometry().bottomLeft(), room.bottomLeft());
    EXPECT_FALSE(frames[1]->geometry().intersects(frames[2]->geometry()));
    EXPECT_EQ(frames[1]->geometry() | frames[2]->geometry(), room.adjusted(0, 0, 0, -frames[0]->height()));
}

TEST(Frame, AWindowChosenFromTheListIsRestoredAndTakesTheKeys)
{
    TProgram program;
    auto& menu = Child<QMenu>(program.form, "Window1");
    for (const char* name : {"a.htm", "b.htm"})
        program.Open(name, name);
    for (const auto& [entry, text] : {std::pair(1, "!a.htm"), {0, "!b.htm"}}) {
        program.Run("WindowMinimizeItem");
        program.Type("?");
        emit menu.aboutToShow();
        menu.actions().rbegin()[entry]->trigger();
        program.Type("!");
        EXPECT_EQ(program.Text(), text);
    }
}

TEST(Frame, MinimisingDoesNotNarrowTheWordWrap)
{
    TProgram program("[Setup]\nWordWrap=1\n");
    program.Open("page.htm", "");
    program.Run("WindowMinimizeItem");
    program.form.InsertTag(std::string(50, 'x'));
    EXPECT_EQ(program.Text(), std::string(50, 'x'));
}

TEST(Frame, TheTwentyFifthDocumentHasNoEditWindow)
{
    TProgram program;
    for (int i = 0; i < 25; ++i)
        program.form.NewEditorWindow("Untitled");
    EXPECT_THAT(program.user.TakeMessages(), ElementsAre("Warning: Too many editor windows."));
    program.Type("lost");
    program.Run("FileCloseItem");
    program.Type("kept");
    EXPECT_EQ(program.Text(), "kept");
}
