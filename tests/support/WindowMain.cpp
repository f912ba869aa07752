#include "platform/desktop/Help.h"
#include "tests/support/Sandbox.h"

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <gmock/gmock.h>

/// The font library keeps its caches until the process ends.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\n";
}

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    RunEachTestInSandbox();

    // Qt's file dialog has settings too, and Qt decides only once where those live.
    const QTemporaryDir qtHome;
    qputenv("XDG_CONFIG_HOME", qtHome.path().toUtf8());
    qputenv("XDG_RUNTIME_DIR", qtHome.path().toUtf8());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, qtHome.path());
    qputenv("QT_QPA_PLATFORM", "offscreen");

    const QApplication application(argc, argv);
    SetHelpFile(VORNIK_BUILD_DIR "/bin/VORNIKAX.HLP");
    const int result = RUN_ALL_TESTS();
    CloseHelp();
    return result;
}
