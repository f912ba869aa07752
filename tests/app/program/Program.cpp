/*
 * Works the real main form inside the test process, by mouse, keys and triggered commands. The
 * constructor sets the work folder and writes the settings before the form is built, so that each
 * test's form starts from its own file. Run and Choose carry out a command and then flush deferred
 * deletions, so a window that the command closed is gone when they return. What a test reads back
 * comes from the form, or from a copy of the document saved in the current folder. The last two
 * functions measure where windows and buttons stand on the screen.
 */
#include "tests/app/program/Program.h"

#include "app/commands/ProgramLayout.h"
#include "app/settings/WorkDir.h"

#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStyle>
#include <QToolButton>

namespace {

// Called from the constructor's initialiser list, the last chance to write the file before `form`
// exists. Empty settings leave a file from an earlier program in place, which is how a test
// restarts on it.
TFormLayout LayoutAfterWriting(std::string_view settings)
{
    SetWorkDir(std::filesystem::current_path());
    if (!settings.empty()) {
        create_directories(SettingsFolder());
        WriteWholeFile(SettingsFolder() / SettingsFileName, settings);
    }
    return ProgramLayout();
}

} // namespace

// `user` is declared before `form`, so it is built first and destroyed last, and is there for any
// dialog of the form's whole life.
TProgram::TProgram(std::string_view settings) : form(LayoutAfterWriting(settings))
{
    form.show();
    Type("");
}

// An action of that name is taken before a control of the same name. Unlike Choose, this does not
// show that a user could reach the item.
void TProgram::Run(const QString& name)
{
    if (auto* item = form.findChild<QAction*>(name))
        item->trigger();
    else
        Click(form, name);
    // Qt holds back deleteLater() until control returns to an event loop, which a test body does
    // not do by itself.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TProgram::Choose(const QString& item)
{
    QAction& action = Child<QAction>(form, item);
    QMenuBar* bar = form.menuBar();
    const QList<QMenu*> menus = form.findChildren<QMenu*>();
    const auto menu = std::ranges::find_if(menus, [&](QMenu* each) {
        return each->actions().contains(&action) && bar->actions().contains(each->menuAction());
    });
    // ASSERT leaves this function only; the calling test goes on with the failure recorded.
    ASSERT_NE(menu, menus.end()) << item.toStdString() << " is not in a menu of the menu bar";
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry((*menu)->menuAction()).center());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(*menu));
    QTest::mouseClick(*menu, Qt::LeftButton, {}, (*menu)->actionGeometry(&action).center());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TMDIChild& TProgram::Open(const TPath& path, std::string_view contents)
{
    WriteWholeFile(path, contents);
    form.OpenInNewWindow(path);
    return *form.ActiveDocument();
}

void TProgram::Press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    Type("");
    QTest::keyClick(form.focusWidget(), key, modifiers);
}

std::string TProgram::Text()
{
    // Saving a copy leaves the document's own path alone, but leaves this file in the current
    // folder.
    const TPath copy = std::filesystem::current_path() / "text-of-document";
    form.ActiveDocument()->SaveCopy(copy);
    const std::string text = JoinLines(SplitLines(ReadWholeFile(copy)));
    // With "a\nb\n" this gives "a\nb". Were the text empty, size() - 1 would wrap to the largest
    // size, and substr would still give an empty string.
    return text.substr(0, text.size() - 1);
}

TStrings TProgram::Captions() const
{
    TStrings captions;
    for (const QPointer<TMDIChild>& document : form.DocumentArea().Documents())
        captions.push_back(document->Caption());
    return captions;
}

int TitlesShown(const QMdiArea& area)
{
    // StackingOrder runs from the bottom window to the top one, so only later entries can cover an
    // earlier one; the top one has none after it.
    const QList<QMdiSubWindow*> stack = area.subWindowList(QMdiArea::StackingOrder);
    int shown = 0;
    for (qsizetype below = 0; below < stack.size(); ++below) {
        const int titleHeight =
            stack[below]->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, stack[below]);
        // The bottom edge moves up until just the title is left: a window 300 high with a title of
        // 25 is adjusted by -275.
        const QRect title = stack[below]->geometry().adjusted(0, 0, 0, titleHeight - stack[below]->height());
        const bool isCovered = std::ranges::any_of(stack.mid(below + 1), [&](const QMdiSubWindow* above) {
            return above->geometry().intersects(title);
        });
        shown += !isCovered && area.viewport()->rect().contains(title) ? 1 : 0;
    }
    return shown;
}

void ExpectEverySpeedButtonInReach(const QWidget& form)
{
    // Kept across all four bars, so a button that overlaps one of another bar fails too.
    std::vector<QRect> places;
    std::size_t buttons = 0;
    for (const char* bar : {"StandardPanel", "CommonPanel", "SpecialPanel", "ExtendedPanel"}) {
        SCOPED_TRACE(bar);
        const auto& panel = Child<QWidget>(form, bar);
        const auto isArrow = [&](const QToolButton* button) {
            return button->objectName().startsWith(panel.objectName() + "More");
        };
        QStringList offered;
        for (QToolButton* arrow : panel.findChildren<QToolButton*>()) {
            if (!isArrow(arrow) || arrow->isHidden())
                continue;
            QTest::mouseClick(arrow, Qt::LeftButton, {}, arrow->rect().center());
            auto& menu = Child<QMenu>(*arrow);
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&menu)) << arrow->objectName().toStdString();
            for (const QAction* item : menu.actions())
                offered << item->text();
            menu.close();
        }
        for (const QToolButton* button : panel.findChildren<QToolButton*>()) {
            const std::string name = button->objectName().toStdString();
            buttons += isArrow(button) ? 0 : 1;
            if (button->isHidden()) {
                // The menu offers a hidden button by its words, so a button with a picture alone
                // is looked up by its accessible name.
                const QString words = button->text().isEmpty() ? button->accessibleName() : button->text();
                EXPECT_TRUE(isArrow(button) || offered.contains(words))
                    << name << " is neither shown nor offered";
                continue;
            }
            const QRect place(button->mapTo(&form, QPoint()), button->size());
            EXPECT_TRUE(form.rect().contains(place)) << name;
            EXPECT_TRUE(std::ranges::none_of(places, [&](const QRect& other) {
                return other.intersects(place);
            })) << name;
            places.push_back(place);
        }
    }
    // Arrows are not counted. Without a lower bound, a bar whose buttons were not found would pass
    // unnoticed.
    EXPECT_GE(buttons, 130U);
}
