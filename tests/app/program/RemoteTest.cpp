/*
 * Runs the remote commands through the whole program, against real FTP and web servers whose
 * addresses come from the environment, and against scripted servers on this machine that stall or
 * never finish. A command returns only when its dialogs and its transfer are over, so the answers
 * are queued on the program's user first, in the order the dialogs will come. What has to happen
 * in the middle of a fetch is done by a timer, which fires in the event loop that the fetch keeps
 * running.
 */
#include "tests/app/program/Program.h"
#include "tests/remote/DialogSteps.h"
#include "tests/remote/ScriptedServer.h"
#include "tests/support/NotFiles.h"

#include <QTimer>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

namespace {

// Queues two answers, for the URL dialog and for the file dialog after it. The URL is captured by
// value because the step runs after this function has returned. The tests find the chosen
// "fetched" as fetched.htm.
void WillFetch(TProgram& program, const std::string& url)
{
    program.user.Will([url](QDialog& dialog) { TypeKeys(dialog, url + "\r"); }).WillChooseFile("fetched");
}

} // namespace

// Both servers have to serve the same folder: the page is put there as trip.html by FTP and
// fetched under that name by HTTP.
TEST(RemoteCommands, APageGoesUpByFtpAndComesBackByUrl)
{
    TProgram program;
    program.Open("Round Trip.HTM", "page\n");
    program.Type("my ");
    program.user.Will([](QDialog& dialog) {
        Fill(dialog, "RemoteFileEdit", "trip.html");
        LogIn(dialog, getenv("VORNIK_VSFTPD"));
        Click(dialog, "PutFileButton");
        // The dialog stays open after a transfer, and Run would not return until it is closed.
        dialog.reject();
    });
    program.Run("SaveAsRemote1");
    EXPECT_THAT(program.user.TakeMessages(), ElementsAre(HasSubstr("File Transfer Successful")));

    WillFetch(program, std::string("http://") + getenv("VORNIK_NGINX") + "/trip.html");
    program.Run("OpenURL1");
    EXPECT_EQ(program.form.ActiveDocument()->Path(), absolute(TPath("fetched.htm")));
    EXPECT_EQ(program.Text(), "my page");
    // "my page" is 7 characters, and its line end makes 8; a line end turned into two bytes on the
    // way would give 9.
    EXPECT_EQ(program.Panel("StatusLine"), "Done: 8 bytes transferred");
}

TEST(RemoteCommands, DocumentsAndTheProgramMayCloseDuringAFetch)
{
    // Reads and never answers, so the fetch lasts until the program itself gives it up.
    const TScriptedServer silent([](TPeer& client) { client.ReadToEnd(); }, 80);
    TProgram program;
    program.Open("page.htm", "");
    QTimer whileFetching;
    whileFetching.callOnTimeout([&] {
        // The wait cursor tells that the dialogs are answered and the fetch is under way; until
        // then the timer just tries again.
        if (program.form.cursor().shape() != Qt::WaitCursor)
            return;
        // Stopped first, since a command may run events, and the timer would then start the three
        // commands again.
        whileFetching.stop();
        for (const char* command : {"OpenURL1", "FileCloseItem", "FileExitItem"})
            program.Run(command);
    });
    whileFetching.start(10);

    WillFetch(program, "http://127.0.0.1/");
    program.Run("OpenURL1");
    // Of the three commands, just one may have brought up a message, and the first fetch must end
    // without one.
    EXPECT_THAT(program.user.TakeMessages(), ElementsAre(HasSubstr("still being retrieved")));
    EXPECT_FALSE(FileExists("fetched.htm"));
}

TEST(RemoteCommands, OpenUrlStopsOnCancelOrEscAndKeepsTheOldFile)
{
    WriteWholeFile(TPath(getenv("VORNIK_SERVED")) / "next.htm", "next");
    const std::pair<const char*, std::function<void(QDialog&)>> ways[] = {
        {"Cancel",
         [](QDialog& box) {
             const auto& cancel = Child<QPushButton>(box, "CancelButton");
             QTest::mouseClick(const_cast<QPushButton*>(&cancel), Qt::LeftButton, {}, cancel.rect().center());
         }},
        {"Esc", [](QDialog& box) { QTest::keyClick(&box, Qt::Key_Escape); }},
    };
    for (const auto& [way, stop] : ways) {
        SCOPED_TRACE(way);
        // Sends a byte every 10 milliseconds until the client hangs up, so there is progress to
        // show but no end. Each way of stopping gets a server of its own.
        const TScriptedServer dripping(
            [](TPeer& client) {
                while (client.Send("x"))
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
            },
            80);
        // With the file there, the program asks before replacing it. The answer is Yes, and still
        // the old text must survive a fetch that is stopped.
        WriteWholeFile("fetched.htm", "old");
        TProgram program;
        std::string progress;
        QTimer whileFetching;
        whileFetching.callOnTimeout([&] {
            auto* box = program.form.findChild<QDialog*>("FetchBox");
            if (!box || !box->isVisible())
                return;
            whileFetching.stop();
            // Read before the stop, after which the box may be gone.
            progress = Child<QLabel>(*box, "ProgressLabel").text().toStdString();
            stop(*box);
        });
        whileFetching.start(10);
        WillFetch(program, "http://127.0.0.1/endless");
        program.user.WillAnswer(QMessageBox::Yes);
        program.Run("OpenURL1");

        EXPECT_THAT(progress, testing::MatchesRegex("Retrieving URL: [0-9]+ bytes transferred"));
        EXPECT_THAT(program.user.TakeMessages(), ElementsAre(HasSubstr("already exists")));
        EXPECT_EQ(ReadWholeFile("fetched.htm"), "old");
        // The iterator leaves out "." and "..", so any name with a leading dot is a real file.
        for (const auto& entry : std::filesystem::directory_iterator("."))
            EXPECT_THAT(entry.path().filename().string(), Not(StartsWith("."))) << "A draft is left behind";

        // The same program fetches once more, to show that a stopped fetch leaves nothing behind
        // that blocks the next, and that a whole one does replace the file.
        WillFetch(program, std::string("http://") + getenv("VORNIK_NGINX") + "/next.htm");
        program.user.WillAnswer(QMessageBox::Yes);
        program.Run("OpenURL1");
        EXPECT_EQ(program.Text(), "next");
        program.user.TakeMessages();
    }
}

TEST(RemoteCommands, PutAndGetRefuseAtOnceALocalNameThatIsNoFile)
{
    const TNotFiles names;
    const TTimeBound bound(120); // a pipe would hold the program without the refusal
    for (const TNotAFile& name : names.All()) {
        SCOPED_TRACE(name.kind);
        TProgram program;
        program.Open("page.htm", "page\n");
        const TStrings refused{"Error: " + TNotFiles::Refusal(name)};
        program.user.Will([&](QDialog& dialog) {
            LogIn(dialog, getenv("VORNIK_VSFTPD"));
            TypeName(dialog, "LocalFileEdit", name.path);
            Click(dialog, "PutFileButton");
            // Taken while the dialog is still open, so the refusal must have come from the click
            // itself.
            EXPECT_EQ(program.user.TakeMessages(), refused);
            dialog.reject();
        });
        program.Run("SaveAsRemote1");
        // A file dialog enters a folder, and gives the program none.
        if (name.kind == "a folder" || !name.path.has_extension())
            continue;
        program.user.Will([&](QDialog& dialog) {
            LogIn(dialog, getenv("VORNIK_VSFTPD"));
            // Queued from within the outer step, as the file dialog opens on top of this one
            // during the click. After the refusal it is given back for another name, which the
            // cancel answers.
            program.user.Will([&](QDialog& fileDialog) { TypeFileName(fileDialog, name.path); }).WillCancel();
            Click(dialog, "GetFileButton");
            EXPECT_EQ(program.user.TakeMessages(), refused);
            dialog.reject();
        });
        program.Run("OpenRemote1");
    }
    EXPECT_FALSE(names.PipeWasOpenedForWriting());
}
