/*
 * Drives the main window the way a user would, running menu items and speed buttons by object
 * name, sending mouse and key events, and then checking panels, window geometry, stored settings
 * and messages. TProgram starts the program, in some tests with the settings text it should find,
 * and its scripted user answers dialogs and collects messages. Answers are queued before the
 * command that opens the dialog. Tests that loop over settings, menu items or window counts build
 * a new TProgram for each pass, so nothing carries over from one case to the next.
 */
#include "app/mainwindow/ColumnMenu.h"
#include "tests/app/program/Program.h"

#include <QMdiSubWindow>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Maps the widget's origin into the form's coordinates, so that widgets with different parents can
// be compared.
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
        // Undo1 is the exception: it stays enabled with and without a document.
        EXPECT_TRUE(program.IsEnabled("Undo1"));
    };
    expectEnabled(false);
    program.Open("page.htm", "");
    expectEnabled(true);
    // This button closes the only document, so the items must go back to disabled.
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
    // Equal neighbours count as sorted, so bars that share a row pass; only a widget above its
    // predecessor in the list fails.
    EXPECT_TRUE(std::ranges::is_sorted(tops));

    // The custom bar starts hidden by its setting and is switched on, while the extended bar has
    // no setting, starts shown and is switched off.
    program.Run("CustomSpeedBar");
    program.Run("ExtendedSpeedBar");
    EXPECT_TRUE(Child<QWidget>(program.form, "CustomPanel").isVisible());
    EXPECT_FALSE(Child<QWidget>(program.form, "ExtendedPanel").isVisible());
    // The settings are read while the program still runs, so a switch has to store its state at
    // once and not only on closing.
    EXPECT_EQ(OpenSettings().ReadString("Setup", "DisplayCustomSpeedBar"), "1");
    EXPECT_EQ(OpenSettings().ReadString("Setup", "DisplayExtendedSpeedBar"), "0");
}

TEST(Frame, SettingsThatCannotBeUsedDoNotStopTheProgram)
{
    // A folder under the name of the settings file makes the file unusable. It has to be there
    // before the program starts.
    create_directories(SettingsFolder() / SettingsFileName);
    TProgram program;
    program.Run("CommonSpeedBar");
    EXPECT_FALSE(Child<QWidget>(program.form, "CommonPanel").isVisible());
    EXPECT_TRUE(program.form.close());
    // ElementsAre also fixes the number of messages: two for the whole run, no more and no fewer.
    EXPECT_THAT(program.user.TakeMessages(),
                ElementsAre(HasSubstr("is a folder, not a file."), HasSubstr("is a folder, not a file.")));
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
        // The answer must be waiting before Run, because the dialog opens and closes inside that
        // call.
        program.user.WillAccept();
        program.Run("Font1");
        const TProfile after = OpenSettings();
        // The extra parentheses keep the macro from splitting its argument at the commas inside
        // the braces.
        EXPECT_EQ((TStrings{after.ReadString("Font", "Name"), after.ReadString("Font", "Size"),
                            after.ReadString("Font", "Bold"), after.ReadString("Font", "Italic")}),
                  stored)
            << settings;
    }
}

TEST(Frame, HintsAreShownAsTheyStand)
{
    TProgram program;
    // Sends the form the status tip event that hovering over the item would cause, without moving
    // a mouse.
    Child<QAction>(program.form, "Ampersand1").showStatusText(&program.form);
    EXPECT_EQ(program.Panel("StatusLine"), "Insert the HTML entity for a \"&\" symbol");
    EXPECT_EQ(Child<QWidget>(program.form, "SpeedButton8").toolTip(), "Horizontal Rule");
}

TEST(Frame, ARightClickOpensTheContextMenuInTwoColumns)
{
    TProgram program;
    TMDIChild& document = program.Open("page.htm", "");
    // There is no release here: the press alone has to open the menu. It goes to the viewport,
    // which is the part of a scroll area that receives mouse events.
    QTest::mousePress(Child<QAbstractScrollArea>(document).viewport(), Qt::RightButton);
    auto& menu = Child<TColumnMenu>(program.form, "PopupMenu1");
    ASSERT_TRUE(menu.isVisible());
    const auto placeOf = [&](const char* item) { return menu.ActionGeometry(&Child<QAction>(menu, item)); };
    // DT1 beginning level with Heading11 but to the right of it shows that it heads a second
    // column.
    EXPECT_EQ(placeOf("DT1").top(), placeOf("Heading11").top());
    EXPECT_GT(placeOf("DT1").left(), placeOf("Heading11").right());
    EXPECT_EQ(placeOf("Registered2").top(), placeOf("LI1").top());
    // The menu may extend less than 10 pixels below its last row, so no empty space is left under
    // the columns.
    EXPECT_LT(menu.height(), placeOf("LI1").bottom() + 10);
    menu.close();
}

namespace {

/// Opens the context menu with a right click in the middle of the document.
TColumnMenu& RightClick(TProgram& program)
{
    QWidget* page = Child<QAbstractScrollArea>(*program.form.ActiveDocument()).viewport();
    const QPoint middle = page->rect().center();
    QTest::mouseMove(page, middle);
    QTest::mousePress(page, Qt::RightButton, {}, middle);
    auto& menu = Child<TColumnMenu>(program.form, "PopupMenu1");
    // By now the menu is up, so the release goes to it, at the same point of the screen converted
    // to the menu's own coordinates.
    QTest::mouseRelease(&menu, Qt::RightButton, {}, menu.mapFromGlobal(page->mapToGlobal(middle)));
    return menu;
}

} // namespace

TEST(Frame, EveryContextMenuItemWorksByMouse)
{
    // An item from the foot of each column, and one from its head.
    for (const auto& [item, inserted] :
         {std::pair("Heading11", "<h1></h1>"), {"Registered2", "&reg;"}, {"LI1", "<li>"}, {"DT1", "<dt>"}}) {
        TProgram program;
        program.Open("page.htm", "");
        TColumnMenu& menu = RightClick(program);
        ASSERT_TRUE(menu.isVisible()) << item;
        EXPECT_EQ(program.Text(), "") << "the release of the right button chose something";

        QAction& action = Child<QAction>(menu, item);
        const QPoint at = menu.ActionGeometry(&action).center();
        QTest::mouseMove(&menu, at);
        EXPECT_EQ(menu.ActiveAction(), &action) << item;
        EXPECT_EQ(program.Panel("StatusLine"), action.statusTip()) << item;
        QTest::mouseClick(&menu, Qt::LeftButton, {}, at);
        EXPECT_FALSE(menu.isVisible()) << item;
        EXPECT_EQ(program.Text(), inserted) << item;
    }
}

TEST(Frame, TheContextMenuTakesEveryKeyWhileItIsUp)
{
    TProgram program;
    program.Open("page.htm", "");
    TColumnMenu& menu = RightClick(program);
    // The keys go where the window system sends them, and the menu must take them there.
    QWindow* window = program.form.windowHandle();
    // Neither these letters nor Ctrl+B may reach the document or move the choice; the final text
    // would show them.
    for (const char letter : {'x', 'y'})
        QTest::keyClick(window, letter);
    QTest::keyClick(window, Qt::Key_B, Qt::ControlModifier);
    for (int i = 0; i < 11; ++i)
        QTest::keyClick(window, Qt::Key_Down);
    EXPECT_EQ(menu.ActiveAction(), &Child<QAction>(menu, "Bold2"));
    // Right crosses to the other column. One more Down reaches the item that inserts the th tags,
    // and Return runs it.
    QTest::keyClick(window, Qt::Key_Right);
    EXPECT_EQ(menu.ActiveAction()->objectName(), "TD1");
    QTest::keyClick(window, Qt::Key_Down);
    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_FALSE(menu.isVisible());
    EXPECT_EQ(program.Text(), "<th></th>");

    RightClick(program);
    // In a newly opened menu the first Up goes to Registered2, at the foot of a column, and Escape
    // then leaves the text as it was.
    QTest::keyClick(window, Qt::Key_Up);
    EXPECT_EQ(menu.ActiveAction()->objectName(), "Registered2");
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_FALSE(menu.isVisible());
    EXPECT_EQ(program.Text(), "<th></th>");
}

TEST(Frame, CascadeCoversNoTitleEvenWithMoreWindowsThanPlaces)
{
    for (const int documents : {3, 12}) {
        TProgram program("[Setup]\nMaximize=1\n");
        for (int i = 0; i < documents; ++i)
            program.Open(std::to_string(i) + ".htm", "");
        QMdiArea& area = program.form.DocumentArea();
        // One minimised window checks that the cascade copes with icons; the loops below skip it.
        area.subWindowList()[1]->showMinimized();
        QMdiSubWindow* active = area.currentSubWindow();
        program.Run("WindowCascadeItem");

        // Stacking order runs from the bottom to the top, so the last window is the one in front.
        const QList<QMdiSubWindow*> stack = area.subWindowList(QMdiArea::StackingOrder);
        EXPECT_EQ(area.currentSubWindow(), active);
        EXPECT_EQ(stack.back(), active);
        const int titleHeight = active->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, active);
        int sharedPlaces = 0;
        for (qsizetype below = 0; below < stack.size(); ++below) {
            // Cuts the frame down to its title bar by raising the bottom edge: with a height of
            // 300 and a title of 24, the bottom moves by -276 and 24 rows remain.
            const QRect title =
                stack[below]->geometry().adjusted(0, 0, 0, titleHeight - stack[below]->height());
            // Only windows later in the stack can cover this one.
            for (qsizetype above = below + 1; above < stack.size(); ++above) {
                if (stack[above]->isMinimized() || stack[below]->isMinimized())
                    continue;
                // Windows that share a place lie stacked behind each other.
                if (stack[above]->pos() == stack[below]->pos())
                    ++sharedPlaces;
                else
                    EXPECT_FALSE(stack[above]->geometry().intersects(title))
                        << documents << ": " << above << " covers the title of " << below;
            }
        }
        EXPECT_EQ(sharedPlaces > 0, documents == 12) << "the test needs more windows than places";
    }
}

TEST(Frame, ASmallMainWindowCutsTheSpeedBarsAndOffersTheRestUnderAnArrow)
{
    TProgram program;
    program.form.resize(640, 480);
    // Delivers the pending layout requests of all objects now, so that the checks see the settled
    // layout.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // The bars' minimum widths must not push the window beyond the size it was given.
    EXPECT_EQ(program.form.size(), QSize(640, 480));
    ExpectEverySpeedButtonInReach(program.form);
}

TEST(Frame, CascadeInASmallMainWindowShowsTheTitlesOfSixWindows)
{
    TProgram program;
    program.form.resize(640, 480);
    for (int i = 0; i < 12; ++i)
        program.Open(std::to_string(i) + ".htm", "");
    program.Run("WindowCascadeItem");

    EXPECT_GE(TitlesShown(program.form.DocumentArea()), 6);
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
    // The tiling starts from one icon, one normal and one maximised window.
    frames[1]->showNormal();
    frames[2]->showMaximized();
    program.Run("WindowTileItem");

    const QRect room = program.form.DocumentArea().viewport()->rect();
    EXPECT_EQ(frames[0]->geometry().bottomLeft(), room.bottomLeft());
    EXPECT_FALSE(frames[1]->geometry().intersects(frames[2]->geometry()));
    // The union is the bounding rectangle of both tiles. With a room 600 high and an icon 30 high,
    // they must span the upper 570 rows.
    EXPECT_EQ(frames[1]->geometry() | frames[2]->geometry(), room.adjusted(0, 0, 0, -frames[0]->height()));
}

TEST(Frame, AWindowChosenFromTheListIsRestoredAndTakesTheKeys)
{
    TProgram program;
    auto& menu = Child<QMenu>(program.form, "Window1");
    for (const char* name : {"a.htm", "b.htm"})
        program.Open(name, name);
    // Entries count from the end of the menu: 1 is a.htm, the last but one, and 0 is b.htm.
    for (const auto& [entry, text] : {std::pair(1, "!a.htm"), {0, "!b.htm"}}) {
        program.Run("WindowMinimizeItem");
        // Typed while the windows are minimised, this must not turn up in a document.
        program.Type("?");
        // Opening the menu would emit this signal; emitting it by hand brings the window list up
        // to date without showing the menu.
        emit menu.aboutToShow();
        menu.actions().rbegin()[entry]->trigger();
        program.Type("!");
        EXPECT_EQ(program.Text(), text);
    }

    emit menu.aboutToShow();
    const QList<QAction*> entries = menu.actions().last(2);
    EXPECT_EQ(entries[1]->isChecked(), true);
    EXPECT_EQ(entries[0]->isCheckable(), false) << "the others have no empty check box";
}

TEST(Frame, MinimisingDoesNotNarrowTheWordWrap)
{
    TProgram program("[Setup]\nWordWrap=1\n");
    program.Open("page.htm", "");
    program.Run("WindowMinimizeItem");
    // If the wrap width followed the minimised window, these 50 characters would be broken into
    // lines.
    program.form.InsertTag(std::string(50, 'x'));
    EXPECT_EQ(program.Text(), std::string(50, 'x'));
}

TEST(Frame, TheTwentyFifthDocumentHasNoEditWindow)
{
    TProgram program;
    // The limit is 24 windows, so only the last call brings the warning.
    for (int i = 0; i < 25; ++i)
        program.form.NewEditorWindow("Untitled");
    EXPECT_THAT(program.user.TakeMessages(), ElementsAre("Warning: Too many editor windows."));
    // This text must reach no document. After the close, typing goes to a document again, which
    // holds "kept" alone.
    program.Type("lost");
    program.Run("FileCloseItem");
    program.Type("kept");
    EXPECT_EQ(program.Text(), "kept");
}
