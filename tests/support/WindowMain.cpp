#include "platform/desktop/Help.h"
#include "tests/support/Sandbox.h"

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gmock/gmock.h>

/// The font library keeps its caches until the process ends.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\n";
}

namespace {

/// Without a keyboard, Qt takes the modifiers of the last key or click for those that are held, and a
/// simulated Ctrl or Shift would stay down for the tests that follow.
class TReleasedModifiers : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override
    {
        qt_handleKeyEvent(nullptr, QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier);
    }
};

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    RunEachTestInSandbox();

    // Qt's file dialog has settings too, and Qt decides only once where those live.
    const QTemporaryDir qtHome;
    qputenv("XDG_CONFIG_HOME", qtHome.path().toUtf8());
    qputenv("XDG_RUNTIME_DIR", qtHome.path().toUtf8());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, qtHome.path());
    qputenv("QT_QPA_PLATFORM", VORNIK_TEST_PLATFORM);

    const QApplication application(argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new TReleasedModifiers);
    SetHelpFile(VORNIK_BUILD_DIR "/bin/VORNIKAX.HLP");
    const int result = RUN_ALL_TESTS();
    CloseHelp();
    return result;
}
