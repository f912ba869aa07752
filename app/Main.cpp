// VORNIKAX [file…]

#include "app/commands/ProgramLayout.h"
#include "app/mainwindow/AboutBox.h"
#include "app/mainwindow/MainForm.h"
#include "platform/desktop/Modal.h"

#include <QApplication>

#include <csignal>

int main(int argc, char** argv)
{
    // A file that grows beyond the user's limit is a failed save, and not the end of all open documents.
    std::signal(SIGXFSZ, SIG_IGN);

    const TStrings arguments(argv + 1, argv + argc);
    // The settings may name another working directory, but the arguments were typed in this one.
    std::error_code ignored;
    const TPath launchDirectory = std::filesystem::current_path(ignored);

    int argumentsForQt = 1; // all the others are file names, even "-style"
    const QApplication application(argumentsForQt, argv);
    QApplication::setApplicationName("Vornik Pro");
    QApplication::setDesktopFileName("vornikax");
    QApplication::setWindowIcon(ToIcon(ProgramPicture));

    auto splash = std::make_unique<TSplashBox>();
    TMainForm form(ProgramLayout());
    form.show();
    splash.reset();

    for (const std::string& name : arguments)
        RunGuarded(&form, [&] { form.NewEditorWindow(name).OpenFile(launchDirectory / name); });
    return QApplication::exec();
}
