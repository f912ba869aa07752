#include "tests/app/program/Program.h"

#include "app/commands/ProgramLayout.h"
#include "app/settings/WorkDir.h"

#include <QMenuBar>

namespace {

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

TProgram::TProgram(std::string_view settings) : form(LayoutAfterWriting(settings))
{
    form.show();
    Type("");
}

void TProgram::Run(const QString& name)
{
    if (auto* item = form.findChild<QAction*>(name))
        item->trigger();
    else
        Click(form, name);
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
    const TPath copy = std::filesystem::current_path() / "text-of-document";
    form.ActiveDocument()->SaveCopy(copy);
    const std::string text = JoinLines(SplitLines(ReadWholeFile(copy)));
    return text.substr(0, text.size() - 1);
}

TStrings TProgram::Captions() const
{
    TStrings captions;
    for (const QPointer<TMDIChild>& document : form.DocumentArea().Documents())
        captions.push_back(document->Caption());
    return captions;
}
