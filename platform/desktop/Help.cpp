#include "platform/desktop/Help.h"

#include "platform/desktop/HelpWindow.h"
#include "platform/desktop/Modal.h"
#include "platform/desktop/Strings.h"

#include <QCoreApplication>
#include <QPointer>

namespace {

TPath HelpFilePath;
QPointer<THelpWindow> HelpWindow;

/// Has `turnToPage` choose what the window shows, and brings the window to the front.
void ShowHelp(QWidget* owner, const std::function<void(THelpWindow&)>& turnToPage)
{
    RunGuarded(owner, [&] {
        if (HelpFilePath.empty())
            HelpFilePath = ToPath(QCoreApplication::applicationFilePath()).replace_extension(".HLP");
        if (!HelpWindow)
            HelpWindow = new THelpWindow(THelpFile(HelpFilePath));
        turnToPage(*HelpWindow);
        HelpWindow->setWindowState(HelpWindow->windowState() & ~Qt::WindowMinimized);
        HelpWindow->show();
        HelpWindow->raise();
        HelpWindow->activateWindow();
    });
}

} // namespace

void SetHelpFile(const TPath& path)
{
    CloseHelp();
    HelpFilePath = path;
}

void ShowHelpContents(QWidget* owner)
{
    ShowHelpTopic(owner, THelpFile::Contents);
}

void ShowHelpSearch(QWidget* owner)
{
    ShowHelp(owner, [](THelpWindow& window) { window.StartSearch(); });
}

void ShowHelpOnHelp(QWidget* owner)
{
    ShowHelpTopic(owner, "using_help");
}

void ShowHelpTopic(QWidget* owner, std::string_view topic)
{
    ShowHelp(owner, [&](THelpWindow& window) { window.ShowTopic(ToQString(topic)); });
}

void ShowHelpContext(QWidget* owner, int context)
{
    ShowHelp(owner, [&](THelpWindow& window) { window.ShowTopic(window.File().TopicOfContext(context)); });
}

void CloseHelp()
{
    delete HelpWindow;
}
