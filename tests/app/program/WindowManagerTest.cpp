// The program's windows as a window manager shows them, at the scale of the environment.
#include "tests/app/program/Program.h"

#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScreen>
#include <QToolButton>
#include <QWindow>

namespace {

/// Lets the window manager give the window this size, in the screen's own pixels.
void ResizeInPixels(QWidget& window, QSize pixels)
{
    const QSize size = pixels / window.devicePixelRatio();
    // What the window manager is told is the least that it may make the window.
    EXPECT_TRUE(window.minimumSizeHint().boundedTo(size) == window.minimumSizeHint())
        << window.minimumSizeHint().width() << "x" << window.minimumSizeHint().height();
    window.resize(size);
    EXPECT_TRUE(QTest::qWaitFor([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        return window.size() == size && window.windowHandle()->geometry().size() == size;
    }));
}

/// The size in pixels of the screen at a scale of 100 %, or as much of it as the screen has room for at a
/// large scale.
void ResizeWithinScreen(QWidget& window, QSize size)
{
    const QMargins frame = window.windowHandle()->frameMargins();
    const QSize room = window.screen()->availableSize().shrunkBy(frame);
    ResizeInPixels(window, size.boundedTo(room) * window.devicePixelRatio());
}

TProgram& ShownProgram(TProgram& program)
{
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&program.form));
    return program;
}

} // namespace

TEST(WindowManager, AMainWindowOf640By480PixelsCutsTheSpeedBarsAndOffersTheRestUnderAnArrow)
{
    TProgram program;
    ShownProgram(program);
    program.Open("page.htm", "");
    ResizeInPixels(program.form, {640, 480});
    ExpectEverySpeedButtonInReach(program.form);

    // A button that the arrow offers does what it does when it is clicked.
    auto& arrow = Child<QToolButton>(program.form, "CommonPanelMore1");
    ASSERT_TRUE(Child<QToolButton>(program.form, "SpeedButton92").isHidden());
    QTest::mouseClick(&arrow, Qt::LeftButton, {}, arrow.rect().center());
    auto& menu = Child<QMenu>(arrow);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    const QList<QAction*> items = menu.actions();
    const auto td = std::ranges::find(items, QString("TD"), &QAction::text);
    ASSERT_NE(td, items.end());
    QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(*td).center());
    EXPECT_EQ(program.Text(), "<td>");
}

TEST(WindowManager, CascadeInASmallMainWindowShowsTheTitlesOfSixWindows)
{
    TProgram program;
    ShownProgram(program);
    ResizeWithinScreen(program.form, {640, 480});
    for (int i = 0; i < 12; ++i)
        program.Open(std::to_string(i) + ".htm", "");
    program.Choose("WindowCascadeItem");
    EXPECT_GE(TitlesShown(program.form.DocumentArea()), 6);
}

TEST(WindowManager, TheCustomButtonEditorsLabelsAreBoldAndAtLeastElevenPixelsHigh)
{
    TProgram program;
    ShownProgram(program);
    program.user.Will([](QDialog& editor) {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&editor));
        const QList<QLabel*> labels = editor.findChildren<QLabel*>();
        EXPECT_EQ(labels.size(), 3);
        for (const QLabel* label : labels) {
            EXPECT_TRUE(label->fontInfo().bold()) << label->text().toStdString();
            EXPECT_GE(label->fontInfo().pixelSize(), 11) << label->text().toStdString();
        }
        editor.reject();
    });
    auto& button = Child<QWidget>(program.form, "CustButton1");
    QTest::mouseClick(&button, Qt::RightButton, {}, button.rect().center());
}

TEST(WindowManager, ArrangeIconsKeepsEveryIconOfTwentyFourWithinTheAreaAndInReachOfTheMouse)
{
    TProgram program;
    ShownProgram(program);
    // At a large scale, too low for four rows of icons.
    ResizeWithinScreen(program.form, {1000, 700});
    for (int i = 0; i < 24; ++i)
        program.Open(std::to_string(i) + ".htm", "");
    program.Choose("WindowMinimizeItem");
    program.Choose("WindowArrangeItem");

    QMdiArea& area = program.form.DocumentArea();
    const QRect inside = area.viewport()->rect();
    QList<QMdiSubWindow*> icons = area.subWindowList();
    ASSERT_EQ(icons.size(), 24);
    for (QMdiSubWindow* icon : icons) {
        SCOPED_TRACE(icon->windowTitle().toStdString());
        ASSERT_TRUE(icon->isMinimized());
        EXPECT_TRUE(inside.contains(icon->geometry()))
            << icon->x() << "," << icon->y() << " in " << inside.width() << "x" << inside.height();
        // Its left end, with its menu, shows and takes the click.
        const QPoint title(icon->x() + 4, icon->y() + icon->height() / 2);
        QWidget* hit = area.viewport()->childAt(title);
        while (hit && hit->parentWidget() != area.viewport())
            hit = hit->parentWidget();
        EXPECT_EQ(hit, icon);
    }
    // Rows from the bottom up, as desktops lay icons out.
    EXPECT_EQ(icons.first()->geometry().bottom(), inside.bottom());
}
