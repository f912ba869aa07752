#include "bench/Measure.h"
#include "bench/Samples.h"
#include "bench/Workloads.h"
#include "platform/base/FileWriter.h"
#include "rtfconv/Kaplen.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QThread>

namespace {

constexpr int SettlingMilliseconds = 1500;

/// A patch of the screen that both programs fill with the page's text.
QImage Patch()
{
    return QGuiApplication::primaryScreen()->grabWindow(0, 400, 400, 120, 40).toImage();
}

/// An editor that is started on the page, and killed at the end of this object's life.
class TRunning {
public:
    explicit TRunning(const QStringList& command)
    {
        FProcess.setStandardErrorFile(QProcess::nullDevice());
        FProcess.start(command.first(), command.mid(1) << "page.htm");
        Require(FProcess.waitForStarted(), "start an editor");
    }

    ~TRunning()
    {
        FProcess.kill();
        FProcess.waitForFinished();
        QThread::msleep(200); // for its window to go
    }

    double ResidentMegabytes() const
    {
        const std::string status = ReadWholeFile("/proc/" + std::to_string(FProcess.processId()) + "/status");
        return std::stod(status.substr(status.find("VmRSS:") + 6)) / 1024;
    }

private:
    QProcess FProcess;
};

/// From the launch until the patch looks as it does when the program has long settled.
TTrial StartTrial(const QStringList& command)
{
    const TRunning first(command);
    QThread::msleep(2 * SettlingMilliseconds);
    const QImage page = Patch();
    Require(!page.allGray(), "find coloured text on the screen");
    return [command, page] {
        std::optional<TRunning> editor;
        return Milliseconds([&] {
            editor.emplace(command);
            for (int looks = 0; Patch() != page; ++looks) {
                Require(looks < 20'000, "see the page");
                QThread::usleep(500);
            }
        });
    };
}

TTrial MemoryTrial(const QStringList& command)
{
    return [command] {
        const TRunning editor(command);
        QThread::msleep(SettlingMilliseconds);
        return editor.ResidentMegabytes();
    };
}

} // namespace

void ComparePrograms()
{
    WriteWholeFile("page.htm", OrdinaryPage());
    const QStringList ours = {QCoreApplication::applicationDirPath() + "/VORNIKAX"};
    const QStringList featherPad = {"env", "QT_XCB_GL_INTEGRATION=none", "featherpad", "--standalone"};
    Compare("start", "ms", 11, StartTrial(ours), StartTrial(featherPad));
    Compare("memory", "MB", 3, MemoryTrial(ours), MemoryTrial(featherPad));

    WriteWholeFile("large.rtf", LargeRtf());
    Compare(
        "rtf", "ms", 3,
        [] { return Milliseconds([] { Require(RTFCONVERT("large.rtf", "ours.htm") == 0, "convert"); }); },
        [] { return Milliseconds([] {
                 RunProgram("unrtf", {"--html", "large.rtf"}, "theirs.htm");
             }); });
}
