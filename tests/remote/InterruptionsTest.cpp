// What the user can do while a server keeps the program waiting. The dialogs know the usual ports only, so
// these tests need the private network too.

#include "platform/base/FileWriter.h"
#include "platform/desktop/Modal.h"
#include "remote/dialogs/HttpGetUrl.h"
#include "tests/remote/DialogSteps.h"
#include "tests/remote/ScriptedServer.h"
#include "tests/support/Limits.h"

#include <QApplication>
#include <QTimer>

using namespace testing;
using namespace std::literals;

namespace {

constexpr std::uint16_t FtpPort = 21;
constexpr std::uint16_t HttpPort = 80;
constexpr char Closed[] = " The connection is closed: log in again for the next command.";

/// From the server's thread: has the user do something.
void Meanwhile(const std::function<void()>& action)
{
    // The call is queued for the thread of qApp and returns at once, so the server's script goes
    // on without waiting for the action. The action runs when the event loop that the waiting
    // command keeps going gets to it.
    QMetaObject::invokeMethod(qApp, action, Qt::QueuedConnection);
}

/// Runs a command as the program would.
void RunInProgram(const std::function<void()>& command)
{
    QApplication::setQuitOnLastWindowClosed(false); // or closing a window could not be told from quitting
    // The timer fires once exec is running, so the command has an event loop around it that
    // quitting can end. The exit after the command lets exec return in the cases where nothing has
    // quit.
    QTimer::singleShot(0, [&] {
        RunGuarded(nullptr, command);
        QCoreApplication::exit();
    });
    QApplication::exec();
}

using TWindow = std::unique_ptr<QWidget>;

// The window is passed by reference so that deleting it leaves the pointer null, which a test can
// check afterwards. Closing prefers the dialog named OpenRemoteDlg and falls back to the window
// itself when there is none, as with HttpGetUrl.
const std::pair<const char*, void (*)(TWindow&)> WaysToEnd[] = {
    {"closing the window",
     [](TWindow& window) {
         QWidget* dialog = window->findChild<QDialog*>("OpenRemoteDlg");
         (dialog ? dialog : window.get())->close();
     }},
    {"deleting the owner", [](TWindow& window) { window.reset(); }},
    {"quitting", [](TWindow&) { QCoreApplication::quit(); }},
};

} // namespace

TEST(RemoteDialogs, AbortEndsEveryWait)
{
    // Three points at which a command can hang: without any reply, after a 150 without a data
    // connection, and with the data connection open.
    const std::function<void(TFtpSession&, const std::function<void()>&)> stalls[] = {
        [](TFtpSession&, auto abort) { Meanwhile(abort); },
        [](TFtpSession& session, auto abort) { session.Reply("150 Soon"), Meanwhile(abort); },
        [](TFtpSession& session, auto abort) {
            const TPeer data = session.OpenData();
            data.Send("half");
            Meanwhile(abort);
            // Holds the data connection open until the client drops the control connection.
            // Returning earlier would close it and end the transfer without the abort.
            session.control.ReadToEnd();
        },
    };
    // Far more than socket buffers usually take, so a STOR whose data nobody reads cannot finish
    // before the abort.
    WriteWholeFile("big.htm", std::string(30'000'000, 'x'));
    for (const auto& stall : stalls) {
        for (const std::string command : {"NLST", "RETR", "STOR"}) {
            SCOPED_TRACE(command + " " + std::to_string(&stall - stalls));
            // Declared ahead of the server and filled later: abort holds the pointer by reference,
            // and by the time a command stalls the dialog exists.
            std::unique_ptr<QDialog> dialog;
            const auto abort = [&] {
                EXPECT_FALSE(IsEnabled(*dialog, "DirButton") || IsEnabled(*dialog, "CloseButton"));
                Click(*dialog, "AbortButton");
            };
            // Logging in asks for a listing at once, so NLST needs an answer before the transfers
            // can be reached. For the command "NLST" the next line replaces that answer, and the
            // stall then happens inside LogIn.
            TAnswers answers{{"NLST", Sends("")}};
            answers[command] = [&](TFtpSession& session) { stall(session, abort); };
            const TScriptedFtpServer server(answers, FtpPort);

            TScriptedUser user;
            if (command == "RETR")
                dialog = std::make_unique<TOpenRemoteDlg>(nullptr, [](const TPath&) {});
            else
                dialog = std::make_unique<TFTPPutDlg>(nullptr, "big.htm", true);
            LogIn(*dialog, "127.0.0.1");
            if (command == "RETR")
                user.WillChooseFile("page.htm");
            if (command != "NLST")
                Click(*dialog, command == "RETR" ? "GetFileButton" : "PutFileButton");

            EXPECT_EQ(Status(*dialog), "Connection Aborted."s + Closed);
            // The parentheses pick the constructor that takes a count: no message for NLST, one
            // for either transfer.
            EXPECT_EQ(user.TakeMessages(),
                      TStrings(command == "NLST" ? 0 : 1, "Error: File Transfer Failed."));
            EXPECT_FALSE(FileExists("page.htm"));
            Click(*dialog, "LogoutButton");
            EXPECT_TRUE(IsEnabled(*dialog, "LoginButton"));
        }
    }
}

TEST(RemoteDialogs, CanLogInAgainAfterAFailure)
{
    TScriptedUser user;
    TOpenRemoteDlg dialog(nullptr, {});
    const auto escape = [&](TFtpSession&) { Meanwhile([&] { QTest::keyClick(&dialog, Qt::Key_Escape); }); };
    // No scripted server is listening yet, which gives the first of the messages checked below.
    LogIn(dialog, "127.0.0.1");
    for (const TAnswers& answers : {TAnswers{{"", escape}}, TAnswers{{"USER", escape}}}) {
        const TScriptedFtpServer server(answers, FtpPort);
        LogIn(dialog, "127.0.0.1");
        EXPECT_EQ(Status(dialog), "Connection Aborted."s + Closed);
    }
    {
        const TScriptedFtpServer server({{"PASS", Replies("530 <Wrong>")}}, FtpPort);
        LogIn(dialog, "127.0.0.1");
    }

    // NLST has no answer of its own here and is refused with 550. That fails the listing but keeps
    // the connection, so the status lacks the words in Closed, and the Close button still has a
    // QUIT to send. The dialog must get by without a reply to it.
    TScriptedFtpServer server({{"QUIT", StaysSilent}}, FtpPort);
    LogIn(dialog, "127.0.0.1");
    EXPECT_EQ(Status(dialog), "Directory List Failed: 550 No");
    // One message for each LogIn, in order: no server, two escapes, the refused password, the
    // refused listing. "<Wrong>" must come through as it is and not be taken for markup.
    EXPECT_THAT(user.TakeMessages(), ElementsAre("Error: Connection failed.", "Error: The login was stopped.",
                                                 "Error: The login was stopped.",
                                                 "Error: Login failed: 530 <Wrong>", "Error: 550 No"));
    Click(dialog, "CloseButton");
    // The server's thread has to be done before its commands are looked at, or QUIT might not be
    // among them yet.
    server.Finish();
    EXPECT_EQ(server.TakeCommands().back(), "QUIT");
}

TEST(RemoteDialogs, EndQuietlyInTheMiddleOfATransfer)
{
    for (const auto& way : WaysToEnd) {
        SCOPED_TRACE(way.first);
        TWindow window = std::make_unique<QWidget>();
        window->show();
        const auto stall = [&](TFtpSession& session) {
            const TPeer data = session.OpenData();
            data.Send("half");
            Meanwhile([&] { way.second(window); });
            // Keeps the data connection open until the client lets go, so that the user's step and
            // not the server breaks off the transfer.
            data.ReadToEnd();
        };
        const TScriptedFtpServer server({{"NLST", Sends("")}, {"RETR", stall}}, FtpPort);

        TScriptedUser user;
        // These steps run inside the ShowModal below. The click on GetFileButton stays in the
        // transfer until the window is ended in one of the three ways.
        user.Will([](QDialog& dialog) {
                LogIn(dialog, "127.0.0.1");
                Click(dialog, "GetFileButton");
            })
            .WillChooseFile("page.htm");
        RunInProgram([&] { TOpenRemoteDlg(window.get(), [](const TPath&) { FAIL(); }).ShowModal(); });
        // Aborting with the button reports a failed transfer. Here the user has left, so nothing
        // is said, and no half file may remain.
        EXPECT_THAT(user.TakeMessages(), IsEmpty());
        EXPECT_TRUE(is_empty(TPath(".")));
    }
}

TEST(HttpGetUrl, RefusesASecondFetchAndEndsQuietlyWithItsWindow)
{
    for (const auto& way : WaysToEnd) {
        SCOPED_TRACE(way.first);
        TWindow window = std::make_unique<QWidget>();
        window->show();
        const auto get = [&] {
            // Runs twice at a time: as the command, and once more from the event loop while the
            // first call waits. The second call is refused with a message and returns 0.
            EXPECT_EQ(HttpGetUrl(window.get(), "http://127.0.0.1/", "page.htm", [](std::string_view) {}), 0u);
            // When the owner has been deleted, this line must not be reached at all: the outer
            // call has to leave by an exception.
            EXPECT_TRUE(window) << "The command goes on without its window";
        };
        const TScriptedServer server(
            [&](TPeer& client) {
                client.ReadLine();
                client.Send("half");
                // The order matters: the second fetch is tried while the first still hangs after
                // "half", and only then is the window ended.
                Meanwhile([&] {
                    get();
                    way.second(window);
                });
                client.ReadToEnd();
            },
            HttpPort);

        TScriptedUser user;
        RunInProgram(get);
        EXPECT_THAT(user.TakeMessages(), ElementsAre("Error: Another URL is still being retrieved."));
        EXPECT_FALSE(IsFetchingUrl());
        EXPECT_TRUE(is_empty(TPath(".")));
    }
}

TEST(RemoteDialogs, ListWithinMemoryAndStayLoggedIn)
{
    // A line takes 38 + 960 + 2 = 1000 bytes, so 50,000 of them come to 50 MB, below the 64 MB at
    // which a listing is given up.
    const std::string line = "-rw-r--r-- 1 ann web 512 Jan  5 12:00 " + std::string(960, 'x') + "\r\n";
    const std::pair<TAnswer, TStrings> cases[] = {
        // A list box that held a second copy of every line would not have room for this.
        {Sends([&] {
             std::string lines;
             for (int i = 0; i < 50'000; ++i)
                 lines += line;
             return lines;
         }()),
         {}},
        {[&](TFtpSession& session) {
             session.OpenData().SendForever(line);
             session.Reply("426 Broken off");
         },
         {"Error: The listing is longer than 64 MB, so it was given up."}},
    };
    for (const auto& [listing, messages] : cases) {
        int listings = 0;
        const TScriptedFtpServer server({{"NLST",
                                          [&](TFtpSession& session) {
                                              // The first listing comes with the login and is
                                              // short. The long one is kept for the click on
                                              // DirButton, the only step under the memory limit.
                                              if (listings++ == 0)
                                                  Sends(line)(session);
                                              else
                                                  listing(session);
                                          }}},
                                        FtpPort);
        TScriptedUser user;
        TOpenRemoteDlg dialog(nullptr, {});
        LogIn(dialog, "127.0.0.1");
        {
            const TMemoryLimit limit(96 * 1024 * 1024);
            Click(dialog, "DirButton");
        }
        EXPECT_EQ(user.TakeMessages(), messages);
        // This holds for the listing given up as well: the lines that came before the limit stay
        // in the box.
        EXPECT_GT(Child<TMyListBox>(dialog).Count(), 49'000);
        EXPECT_TRUE(IsEnabled(dialog, "DirButton"));
    }
}

TEST(OpenRemoteDlg, AClickOnTheFirstLineOfAFolderJustEnteredChoosesIt)
{
    std::atomic<bool> entered = false;
    const TScriptedFtpServer server(
        {{"NLST",
          [&](TFtpSession& session) {
              Sends(entered ? "-rw-r--r-- 1 ann web 512 Jan  5 12:00 first.htm\r\n"
                            : "drwxr-xr-x 2 ann web 4096 Jan  5 12:00 web\r\n")(session);
          }},
         {"CWD",
          [&](TFtpSession& session) {
              entered = true;
              session.Reply("250 Very well");
          }}},
        FtpPort);
    TScriptedUser user;
    TOpenRemoteDlg dialog(nullptr, {});
    dialog.show();
    LogIn(dialog, "127.0.0.1");
    DoubleClickLine(dialog, "web");
    ASSERT_EQ(LinesEndingIn(dialog, "first.htm").size(), 1);
    QTest::mouseClick(Child<TMyListBox>(dialog).viewport(), Qt::LeftButton, {}, PlaceOfLine(dialog, 0));
    EXPECT_EQ(Field(dialog, "RemoteFileEdit"), "first.htm");
}

TEST(RemoteDialogs, SayThatASilentServerTimedOutAndCloseTheConnection)
{
    // The data connection opens but carries nothing, so this test lasts as long as the dialog's
    // limit of 10 s.
    const TScriptedFtpServer server({{"NLST", [](TFtpSession& session) { session.OpenData().ReadToEnd(); }}},
                                    FtpPort);
    TScriptedUser user;
    TOpenRemoteDlg dialog(nullptr, {});
    LogIn(dialog, "127.0.0.1");
    EXPECT_EQ(Status(dialog), "Directory List Failed: The server was silent for 10 s."s + Closed);
    EXPECT_TRUE(IsEnabled(dialog, "LoginButton"));
    EXPECT_FALSE(IsEnabled(dialog, "LogoutButton"));
}

TEST(RemoteDialogs, SayThatALineOfTheListingWasLeftOut)
{
    // Sends 101 lines: ahead of the 51st file comes one of 70,000 bytes, more than 64 KB (65,536).
    // It is dropped, and the 100 around it stay.
    std::string listing;
    for (int i = 0; i < 100; ++i)
        listing += (i == 50 ? std::string(70'000, 'x') + "\r\n" : "") +
                   "-rw-r--r-- 1 ann web 5 Jan  5 12:00 a.htm\r\n";
    const TScriptedFtpServer server({{"NLST", Sends(listing)}}, FtpPort);
    TScriptedUser user;
    TOpenRemoteDlg dialog(nullptr, {});
    LogIn(dialog, "127.0.0.1");
    EXPECT_EQ(Status(dialog),
              "Directory List Complete. One line of the listing was longer than 64 KB, and is left out.");
    EXPECT_EQ(Child<TMyListBox>(dialog).Count(), 100);
    EXPECT_THAT(user.TakeMessages(), IsEmpty());
}

TEST(FTPPutDlg, SaysThatAllWasSentWhenOnlyTheServersWordIsMissing)
{
    const TScriptedFtpServer server({{"NLST", Sends("")},
                                     {"STOR",
                                      [](TFtpSession& session) {
                                          // Takes the four bytes up to the end of the data, then
                                          // closes the control connection without the reply that
                                          // would confirm them.
                                          session.OpenData().ReadToEnd();
                                          session.control.Close();
                                      }}},
                                    FtpPort);
    WriteWholeFile("page.htm", "text");
    TScriptedUser user;
    TFTPPutDlg dialog(nullptr, "page.htm", false);
    LogIn(dialog, "127.0.0.1");
    Click(dialog, "PutFileButton");
    const std::string why =
        "All 4 bytes were sent, but the server did not confirm them. The server closed the connection.";
    EXPECT_THAT(user.TakeMessages(), ElementsAre("Error: " + why));
    EXPECT_EQ(Status(dialog), "Status: " + why + Closed);
}
