/*
 * Runs TFtpClient against a scripted server on the local machine, and checks its results, its
 * status texts and the commands that it sent. A test maps commands to answers, where the empty
 * command stands for the greeting, and TConnected or TLoggedIn brings the client to the state that
 * the test needs. Many tests end with a further transfer or a QUIT: that succeeds only if the
 * client has consumed the replies to what went before. Others check that a failed download leaves
 * the local file as it was.
 */
#include "remote/protocol/FtpClient.h"
#include "platform/sockets/Winsock.h"
#include "tests/remote/ScriptedServer.h"
#include "tests/support/Limits.h"

#include <gmock/gmock.h>

using namespace testing;
using namespace std::literals;

namespace {

const std::string LongLine = "-rw-r--r-- 1 ann web 512 Jan  5 12:00 data.htm";

/// A client that is connected to a scripted server.
struct TConnected {
    explicit TConnected(TAnswers answers, TTimeout timeout = NoTimeout, TTimeout replyTime = NoTimeout,
                        TTimeout dataTime = NoTimeout)
        : server(std::move(answers)), client(winsock.Sockets(), timeout, replyTime, dataTime)
    {
        // The callback keeps a pointer to this object, so the object must stay where it was built.
        client.SetFtpStatusTarget(
            {.showError = [this](std::string_view text) { errors.emplace_back(text); }});
        EXPECT_TRUE(client.Connect("127.0.0.1", server.Port()));
    }

    // The order of these members matters: the client is built from the server's and winsock's
    // successor in no other way than through winsock's sockets, so winsock is built before it and
    // destroyed after it.
    TScriptedFtpServer server;
    TWinsock winsock;
    TFtpClient client;
    TStrings errors;
};

struct TLoggedIn : TConnected {
    explicit TLoggedIn(TAnswers answers) : TConnected(std::move(answers))
    {
        EXPECT_TRUE(client.FtpLogin("ann", "secret"));
        // Discards the commands of the login, so that tests see only what they caused themselves.
        server.TakeCommands();
    }
};

TAnswer Repeats(const std::string& first, const std::string& rest)
{
    // The strings are captured by value, since the answer runs long after this function has
    // returned.
    return [=](TFtpSession& session) {
        session.control.Send(first);
        session.control.SendForever(rest);
    };
}

TAnswer Stores(std::string& file, const std::string& firstReply = "150 Go ahead",
               const std::string& lastReply = "226 Done")
{
    // The replies are copied but the file is held by reference, so the caller's string must
    // outlive the server's use of it.
    return [=, &file](TFtpSession& session) {
        // Reads until the client closes the data connection, which is how FTP marks the end of an
        // upload. The last reply comes after that.
        file = session.OpenData(firstReply).ReadToEnd();
        session.Reply(lastReply);
    };
}

/// Lines of 1,000 bytes that make up at least this many.
std::string Lines(size_t bytes)
{
    std::string lines;
    // Rounds up to whole lines: 1,500 gives two lines, or 2,000 bytes, while 60,000 gives exactly
    // 60 lines.
    while (lines.size() < bytes)
        lines += std::string(998, 'x') + "\r\n";
    return lines;
}

std::string Repeated(const std::string& text, size_t times)
{
    std::string all;
    for (size_t i = 0; i < times; ++i)
        all += text;
    return all;
}

/// Sends a line every few milliseconds for as long as given, then the line that ends the reply.
TAnswer Trickles(std::string line, std::chrono::milliseconds during, std::string end)
{
    return [=](TFtpSession& session) {
        const auto stop = std::chrono::steady_clock::now() + during;
        // Ends early when a line can no longer be sent, as after the client has hung up.
        while (std::chrono::steady_clock::now() < stop && session.control.Send(line))
            std::this_thread::sleep_for(20ms);
        session.Reply(end);
    };
}

// Sends part of a file, resets the data connection and then claims success. A client that went by
// the 226 alone would take the half for the whole.
void BreaksOff(TFtpSession& session)
{
    TPeer data = session.OpenData();
    data.Send("half");
    data.Reset();
    session.Reply("226 All is well");
}

} // namespace

TEST(FtpLogin, ReadsRepliesOfAnyShape)
{
    // The long replies lie on either side of the 64 KB limit, 65,536 bytes: about 60,000 bytes are
    // accepted and about 70,000 refused.
    const struct {
        const char* what;
        TAnswers answers;
        bool loggedIn;
    } cases[] = {
        {"many lines",
         {{"", Replies("220-Hello\r\n   text\r\n\r\n230 other\r\n2200\r\n220-more\r\n220")}},
         true},
        {"a long line", {{"", Replies("220 " + std::string(60'000, 'x'))}}, true},
        {"a long reply", {{"", Replies("220-Hello\r\n" + Lines(60'000) + "220 Welcome")}}, true},
        {"too long a reply", {{"", Replies("220-Hello\r\n" + Lines(70'000) + "220 Welcome")}}, false},
        {"bare line feeds", {{"", [](TFtpSession& s) { s.control.Send("220-a\n220 b\n"); }}}, true},
        {"a greeting broken onto two lines", {{"", Replies("220 Welcome\r\n   to this host")}}, true},
        {"stray lines everywhere",
         {{"", Replies("\r\n220 Welcome")},
          {"USER", Replies("331 Password,\r\n please")},
          {"PASS", Replies("230-Welcome\r\n230 to\r\nthis host")},
          {"QUIT", Replies("\r\n221 Goodbye")}},
         true},
        {"no password", {{"USER", Replies("230 Welcome")}, {"PASS", Replies("503 Why?")}}, true},
        {"an account", {{"USER", Replies("332 Account, please")}}, false},
        {"too busy", {{"", Replies("421 Come back later")}}, false},
        {"an endless line", {{"", Repeats("220 ", std::string(1000, 'x'))}}, false},
        {"endless lines", {{"", Repeats("220-Hello\r\n", std::string(1000, '\n'))}}, false},
        {"hanging up", {{"", [](TFtpSession& s) { s.control.Close(); }}}, false},
    };
    for (const auto& [what, answers, loggedIn] : cases) {
        TConnected ftp(answers);
        EXPECT_EQ(ftp.client.FtpLogin("ann", "secret"), loggedIn) << what;
        // A refused login can leave the connection usable, so quitting must work unless the client
        // itself has given the connection up.
        EXPECT_EQ(ftp.client.FtpQuit(), !ftp.client.IsAborted()) << what;
    }
}

TEST(FtpClient, SaysWhyNoReplyCame)
{
    // Closing ends the connection in an orderly way, while a reset breaks it off. The client has a
    // different message for each.
    const auto closes = [](TFtpSession& session) { session.control.Close(); };
    const auto resets = [](TFtpSession& session) { session.control.Reset(); };
    // Takes the file, and says no more.
    const auto takes = [](TAnswer then) {
        return [=](TFtpSession& session) {
            session.OpenData().ReadToEnd();
            then(session);
        };
    };
    const auto sendsThen = [](TAnswer then) {
        // The data connection is a temporary that is gone before the next step runs, so the client
        // has received all 4 bytes and lacks just the confirmation.
        return [=](TFtpSession& session) {
            session.OpenData().Send("news");
            then(session);
        };
    };
    // Offers a port whose queue of callers is full, so that the system ignores the next.
    const auto full = [](TFtpSession& session) {
        const TListener listener;
        const TPeer callers[] = {TPeer::Call(listener.Port()), TPeer::Call(listener.Port())};
        // The reply gives the port as two numbers, high byte first: port 50000 is sent as 195,80,
        // since 195 * 256 + 80 = 50000.
        session.Reply("227 (127,0,0,1," + std::to_string(listener.Port() / 256) + "," +
                      std::to_string(listener.Port() % 256) + ")");
        // Keeps the listener and its callers alive well past the 200 ms for which the client
        // waits.
        std::this_thread::sleep_for(1s);
    };
    const std::string silent = "The server was silent for 200 ms.";
    const std::string slow = "The server's reply went on for 500 ms without an end.";
    const std::string unsent = "All 4 bytes were sent, but the server did not confirm them. ";
    const std::string unreceived =
        "4 bytes arrived, but the server did not confirm them, so page.htm is left as it was. ";
    const struct {
        const char* what;
        std::string command; ///< what the client does after the login, if anything
        TAnswer answer;      ///< to the greeting, or to the command
        std::string status;
        bool passive = true;
        TAnswers more = {};
    } cases[] = {
        {"silent", "", StaysSilent, silent},
        {"never done", "", Trickles("220-Hello\r\n", 1500ms, "220 Welcome"), slow},
        {"never done with its line", "", Trickles("x", 1500ms, "\r\n"), slow},
        {"with stray lines", "", Trickles("   Hello\r\n", 1500ms, "220 Welcome"), slow},
        {"hanging up", "", closes, "The server closed the connection."},
        {"a greeting line of 100 KB", "", Replies("220 " + std::string(100'000, 'x')),
         "The server sent a line longer than 64 KB."},
        {"an endless greeting line", "", Repeats("220 ", std::string(1000, 'x')),
         "The server sent a line longer than 64 KB."},
        {"an endless greeting", "", Repeats("220-Hello\r\n", "220-more\r\n"),
         "The server's reply went on for more than 64 KB."},
        {"silent before 150", "RETR", StaysSilent, silent},
        // Not at the greeting, where the client might not be connected yet when the reset comes.
        {"breaking off before 150", "RETR", resets, "The connection to the server broke off."},
        {"silent before 226 of a download", "RETR", sendsThen(StaysSilent), unreceived + silent},
        {"silent before 226 of an upload", "STOR", takes(StaysSilent), unsent + silent},
        {"hanging up before 226 of an upload", "STOR", takes(closes),
         unsent + "The server closed the connection."},
        {"never connecting", "RETR", Replies("150 Soon"),
         "The server never opened the data connection; the program waited 200 ms.", false},
        {"never taking the data connection",
         "RETR",
         Replies("150 Soon"),
         "The server never took the data connection; the program waited 200 ms.",
         true,
         {{"PASV", full}}},
    };
    for (const auto& [what, command, answer, status, passive, more] : cases) {
        SCOPED_TRACE(what);
        WriteWholeFile("page.htm", "text");
        TAnswers answers = more;
        // An empty command puts the answer at the greeting, so the login itself must fail.
        // Otherwise the login gets the server's usual replies and the transfer fails.
        answers[command] = answer;
        // These times appear in the expected texts. Trickles sends a line about every 20 ms, so
        // the 200 ms of silence never pass and the 500 ms for a whole reply have to end it.
        TConnected ftp(answers, 200ms, 500ms, 200ms);
        if (command.empty()) {
            EXPECT_FALSE(ftp.client.FtpLogin("ann", "secret"));
        } else {
            ASSERT_TRUE(ftp.client.FtpLogin("ann", "secret"));
            const TFtpMode mode{.passive = passive};
            EXPECT_FALSE(command == "RETR" ? ftp.client.FtpGetFile("page.htm", "page.htm", mode)
                                           : ftp.client.FtpPutFile("page.htm", "page.htm", mode));
            // Unconfirmed means that all the data went across but the final reply did not come.
            // The expected texts for that begin with "All" or "4 bytes".
            EXPECT_EQ(ftp.client.IsUnconfirmed(), status.starts_with("All") || status.starts_with("4 bytes"));
        }
        EXPECT_EQ(ftp.client.GetFtpStatusText(), status);
        EXPECT_TRUE(ftp.client.IsAborted());
        // The downloads carry "news", so finding "text" shows that an unconfirmed file did not
        // replace the old one.
        EXPECT_EQ(ReadWholeFile("page.htm"), "text");
    }
}

TEST(FtpLogin, KeepsAnEchoedPasswordOutOfTheStatusText)
{
    // Long enough to show that the password is masked before the text is cut. The expected status
    // has 255 characters: 8 up to the padding, 240 of padding and 7 after it. Cutting the raw
    // reply at 255 would leave " sec" at its end, which no longer matches the password.
    const std::string padding(240, '.');
    // The reply code stays even when the password is 530 or 3, and "in" is not masked inside
    // "Login" or "incorrect". Other than that, "-p." is masked even right after a letter.
    const struct {
        const char* password;
        std::string reply;
        std::string status;
    } cases[] = {
        {"secret", "530 secret " + padding + " secret is wrong", "530 *** " + padding + " *** is"},
        {"3", "530 Login incorrect.", "530 Login incorrect."},
        {"in", "530 Login incorrect.", "530 Login incorrect."},
        {"530", "530 530: no such user or password", "530 ***: no such user or password"},
        {"x y", "530 Not 'x y' for ann3", "530 Not '***' for ann3"},
        {"-p.", "530 Not -p., -p.-p. or a-p.", "530 Not ***, ****** or a***"},
        {"é", "530 é, éé", "530 ***, éé"},
        {" ", "530 No", "530 No"},
    };
    for (const auto& [password, reply, status] : cases) {
        TConnected ftp({{"PASS", Replies(reply)}});
        EXPECT_FALSE(ftp.client.FtpLogin("ann", password));
        EXPECT_EQ(ftp.client.GetFtpStatusText(), status);
    }
}

TEST(FtpClient, SendsNoNameThatWouldBreakTheCommandLine)
{
    WriteWholeFile("page.htm", "text");
    TLoggedIn ftp({{"RETR", Sends("text")}});
    // The s suffix keeps the zero byte in "a\0b"; a plain literal would end there and the name
    // would be a harmless "a".
    for (const std::string& name : {"a\r\nDELE b"s, "a\nb"s, "a\rb"s, "a\0b"s, std::string(250, 'a')}) {
        TStrings items;
        EXPECT_FALSE(ftp.client.FtpGetFile(name, "copy.htm", {}));
        EXPECT_FALSE(ftp.client.FtpPutFile("page.htm", name, {}));
        EXPECT_FALSE(ftp.client.FtpList(name, items, false));
    }
    // The commands that prepare a transfer may go out, but none that would carry the name.
    EXPECT_THAT(ftp.server.TakeCommands(), Each(AnyOf("TYPE A", "TYPE I", "PORT")));
    // "RETR ", 248 characters and the line end make 255 bytes, while the refused name of 250 would
    // make 257. That this download succeeds also shows that the refusals left the client in step.
    EXPECT_EQ(ftp.client.FtpGetFile(std::string(248, 'a'), "copy.htm", {}), 4u);
}

TEST(FtpGetFile, ReplacesTheFileOnlyOnSuccess)
{
    const struct {
        const char* what;
        TAnswer answer;
        std::string status;
        // Without a value the download has to fail and the old contents have to stay. An empty
        // string is different: it is a successful download of 0 bytes.
        std::optional<std::string> file = {};
    } cases[] = {
        {"a file", Sends("new", "250 Done"), "250 Done", "new"},
        {"an empty file", Sends(""), "226 Done", ""},
        {"refused", Replies("550 No such file"), "550 No such file"},
        {"given up by the server", Sends("half", "451 Disk error"), "451 Disk error"},
        // Not the server's "226 All is well".
        {"a broken connection", BreaksOff, "The data connection broke off."},
        {"a full disk", Sends(std::string(2000, 'x')),
         "Unable to write to page.htm: the file would be larger than the system allows."},
    };
    // Only the case with 2,000 bytes goes beyond this limit of 1,000.
    const TFullDisk disk(1000);
    for (const bool passive : {false, true}) {
        for (const auto& [what, answer, status, file] : cases) {
            SCOPED_TRACE(what);
            WriteWholeFile("page.htm", "old");
            TLoggedIn ftp({{"RETR", answer}});
            EXPECT_EQ(ftp.client.FtpGetFile("a b", "page.htm", {.binary = true, .passive = passive}),
                      file ? std::optional(file->size()) : std::nullopt);
            EXPECT_EQ(ftp.client.GetFtpStatusText(), status);
            EXPECT_EQ(ReadWholeFile("page.htm"), file.value_or("old"));
            EXPECT_TRUE(ftp.client.FtpQuit()) << "The replies are out of step";
            // Taken after FtpQuit, so that QUIT is on the list. The name "a b" must arrive whole,
            // space included.
            EXPECT_THAT(ftp.server.TakeCommands(),
                        ElementsAre("TYPE I", passive ? "PASV" : "PORT", "RETR a b", "QUIT"));
        }
    }
    // Just page.htm may remain in the folder, whichever way the downloads ended.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 1) << "A piece is left behind";
}

TEST(FtpGetFile, TakesDataFromTheServerOnly)
{
    TLoggedIn ftp({{"RETR", [](TFtpSession& session) {
                        // Calls the client's port from another local address before the server
                        // does. The client must pass this caller over and still take the genuine
                        // connection.
                        TPeer::Call(session.activePort, "127.0.0.66").Send("forged");
                        Sends("genuine")(session);
                    }}});
    EXPECT_TRUE(ftp.client.FtpGetFile("page.htm", "page.htm", {}));
    EXPECT_EQ(ReadWholeFile("page.htm"), "genuine");
}

TEST(FtpPutFile, SucceedsOnlyWhenTheServerHasItAll)
{
    // Declared before the table, as the answers in it write to this string.
    std::string stored;
    const struct {
        const char* what;
        TAnswer answer;
        std::string file;
        bool succeeds;
    } cases[] = {
        {"an open connection", Stores(stored, "125 Go ahead"), std::string(5'000'000, 'x'), true},
        {"an empty file", Stores(stored), "", true},
        {"over quota", Stores(stored, "150 Go ahead", "552 No room"), "text", false},
        {"a broken connection", BreaksOff, "text", false},
    };
    for (const auto& [what, answer, file, succeeds] : cases) {
        WriteWholeFile("page.htm", file);
        TLoggedIn ftp({{"STOR", answer}});
        EXPECT_EQ(ftp.client.FtpPutFile("page.htm", "page.html", {.passive = true}),
                  succeeds ? std::optional(file.size()) : std::nullopt)
            << what;
        EXPECT_TRUE(ftp.client.FtpQuit()) << what;
        // The server's answer fills the stored string, so the server finishes before the
        // comparison reads it.
        ftp.server.Finish();
        EXPECT_TRUE(!succeeds || stored == file) << what;
    }
}

TEST(FtpPutFile, WaitsForASlowServerBeyondTheTimeOut)
{
    WriteWholeFile("page.htm", "text");
    TConnected ftp({{"STOR",
                     [](TFtpSession& session) {
                         const TPeer data = session.OpenData();
                         // The server holds the data connection for 3 s without a word, longer
                         // than the 2 s given to the client below. The upload must still count as
                         // a success.
                         std::this_thread::sleep_for(3s);
                         session.Reply(data.ReadToEnd() == "text" ? "226 Done" : "426 Broken");
                     }}},
                   2s);
    ASSERT_TRUE(ftp.client.FtpLogin("ann", "secret"));
    EXPECT_EQ(ftp.client.FtpPutFile("page.htm", "page.html", {}), 4u);
}

TEST(FtpClient, GivesUpADataConnectionThatIsSilentForItsTimeOut)
{
    // In the end each server says that all went well, by when the client must have given up.
    const auto atLast = [](TFtpSession& session) {
        // Five times the 200 ms that the client allows, so its own limit comes first.
        std::this_thread::sleep_for(1s);
        session.Reply("226 Done");
    };
    const std::string silent = "The server was silent for 200 ms.";
    // More than the system's buffers on both sides take, so that the sending waits for the server.
    const std::string large(32 * 1024 * 1024, 'x');
    const struct {
        const char* what;
        std::string command;
        TAnswer answer;
        bool passive;
        std::string status;
    } cases[] = {
        {"a download that brings nothing", "RETR",
         [&](TFtpSession& session) {
             // The connection stays open while nothing is sent. If it were closed, the client
             // would see the end of an empty file instead of silence.
             const TPeer data = session.OpenData();
             atLast(session);
         },
         true, silent},
        {"a server that does not connect", "RETR",
         [&](TFtpSession& session) {
             session.Reply("150 Soon");
             std::this_thread::sleep_for(1s);
             // Calls after the client's wait is over; the late bytes must not end up in the file.
             TPeer::Call(session.activePort).Send("late");
             atLast(session);
         },
         false, "The server never opened the data connection; the program waited 200 ms."},
        {"an upload that is not taken", "STOR",
         [&](TFtpSession& session) {
             const TPeer data = session.OpenData();
             atLast(session);
             // Reading starts only after the pause, so until then the client's sending stalls on
             // full buffers.
             data.ReadToEnd();
         },
         false, silent},
    };
    for (const auto& [what, command, answer, passive, status] : cases) {
        SCOPED_TRACE(what);
        WriteWholeFile("page.htm", command == "STOR" ? large : "old");
        // Only the time for data is limited, so neither of the other two limits can be what ends
        // the transfer.
        TConnected ftp({{command, answer}}, NoTimeout, NoTimeout, 200ms);
        ASSERT_TRUE(ftp.client.FtpLogin("ann", "secret"));
        const TFtpMode mode{.passive = passive};
        EXPECT_EQ(command == "RETR" ? ftp.client.FtpGetFile("page.htm", "page.htm", mode)
                                    : ftp.client.FtpPutFile("page.htm", "page.htm", mode),
                  std::nullopt);
        EXPECT_EQ(ftp.client.GetFtpStatusText(), status);
        EXPECT_TRUE(ftp.client.IsAborted());
        // Running out of time must not be reported as the user's own cancelling.
        EXPECT_FALSE(ftp.client.IsAbortedByUser());
        EXPECT_TRUE(command == "STOR" || ReadWholeFile("page.htm") == "old");
    }
}

TEST(FtpPutFile, LeavesTheRemoteFileAloneWhenItCannotSend)
{
    WriteWholeFile("page.htm", "text");
    // The last two numbers give port 0 * 256 + 1 = 1, where no server is expected to listen.
    const std::string deadPort = "227 (127,0,0,1,0,1)";
    const struct {
        const char* file;
        TAnswers answers;
        bool passive;
        TStrings errors;
    } cases[] = {
        {"missing.htm"},
        {"."},
        {"page.htm", {{"TYPE", Replies("504 No")}}},
        {"page.htm", {{"PORT", Replies("500 No")}}},
        {"page.htm", {{"PASV", Replies("227 (127,0,0,1,999,1)")}}, true},
        {"page.htm", {{"PASV", Replies(deadPort)}}, true, {"Cannot connect data socket"}},
    };
    for (const auto& [file, answers, passive, errors] : cases) {
        TLoggedIn ftp(answers);
        EXPECT_FALSE(ftp.client.FtpPutFile(file, "page.html", {.passive = passive}));
        // A server may empty the existing file as soon as it gets STOR, so the command must not go
        // out before the client is able to send.
        EXPECT_THAT(ftp.server.TakeCommands(), Not(Contains(StartsWith("STOR"))));
        EXPECT_EQ(ftp.errors, errors);
    }
}

TEST(FtpList, AsksOnceMoreWhenTheFirstAnswerIsOfNoUse)
{
    const std::string longName = LongLine + std::string(500, 'x');
    const struct {
        const char* what;
        TAnswers answers;
        bool listed;
        TStrings items;
        TStrings errors;
    } cases[] = {
        {"long lines", {{"NLST", Sends("total 1\r\n\r\n" + longName)}}, true, {"total 1", "", longName}},
        {"nothing there", {{"NLST", Sends("")}}, true},
        {"a hundred thousand entries",
         {{"NLST", Sends(Repeated(LongLine + "\r\n", 100'000))}},
         true,
         TStrings(100'000, LongLine)},
        {"refused", {{"LIST", Sends(LongLine + "\n")}}, true, {LongLine}},
        {"refused late", {{"NLST", Sends("", "550 No")}, {"LIST", Sends(LongLine)}}, true, {LongLine}},
        {"bare names", {{"NLST", Sends("data.htm\r\n")}, {"LIST", Sends(LongLine)}}, true, {LongLine}},
        {"both refused", {{"LIST", Replies("502 <Never>")}}, false, {}, {"502 <Never>"}},
        {"a passing fault", {{"NLST", Replies("425 Not now")}}, false, {}, {"425 Not now"}},
        {"a broken connection", {{"NLST", BreaksOff}}, false},
    };
    for (const bool passive : {false, true}) {
        for (const auto& [what, answers, listed, expectedItems, errors] : cases) {
            SCOPED_TRACE(what);
            TLoggedIn ftp(answers);
            TStrings items;
            EXPECT_EQ(ftp.client.FtpList("web", items, passive), listed);
            EXPECT_EQ(items, expectedItems);
            EXPECT_EQ(ftp.errors, errors);

            // The whole exchange is compared, so an extra question fails the test as much as a
            // missing one. After "425 Not now", for example, no LIST may follow.
            TStrings commands{passive ? "PASV" : "PORT", "CWD web", "PWD", "TYPE A", "NLST -lL"};
            // A case that scripts LIST expects the second question. That takes a data connection
            // of its own, so PASV or PORT is sent again first.
            if (answers.contains("LIST"))
                commands.insert(commands.end(), {commands.front(), "LIST"});
            EXPECT_EQ(ftp.server.TakeCommands(), commands);
        }
    }
}

TEST(FtpList, GivesUpOnASilentDataConnection)
{
    // Opens the data connection and sends nothing, then waits in the reading until the client
    // gives up and closes.
    TConnected ftp({{"NLST", [](TFtpSession& session) { session.OpenData().ReadToEnd(); }}}, 200ms);
    TStrings items;
    EXPECT_FALSE(ftp.client.FtpLogin("ann", "secret") && ftp.client.FtpList("", items, false));
    EXPECT_TRUE(ftp.client.IsAborted());
    EXPECT_FALSE(ftp.client.IsAbortedByUser());
    EXPECT_EQ(ftp.client.GetFtpStatusText(), "The server was silent for 200 ms.");
}

TEST(FtpList, LeavesOutLinesThatAreTooLongAndListsTheRest)
{
    const std::string tooLong(70'000, 'x');
    const std::string others = Repeated(LongLine + "\r\n", 50);
    // The last listing ends in two long runs with no line break between them. They are one line of
    // 140,000 characters, so three lines are left out and not four.
    const struct {
        std::string listing;
        size_t leftOut;
    } cases[] = {
        {others + tooLong + "\r\n" + others, 1},
        {others + others + tooLong, 1},
        {tooLong + "\n" + others + tooLong + "\r\n" + others + tooLong + tooLong, 3},
    };
    for (const auto& [listing, leftOut] : cases) {
        TLoggedIn ftp({{"NLST", Sends(listing)}, {"RETR", Sends("text")}});
        TStrings items;
        EXPECT_TRUE(ftp.client.FtpList("", items, true));
        // Each listing holds the 50 ordinary lines twice. Those after a line that is too long must
        // come through as well.
        EXPECT_EQ(items, TStrings(100, LongLine));
        EXPECT_EQ(ftp.client.LinesLeftOut(), leftOut);
        EXPECT_THAT(ftp.errors, IsEmpty());
        EXPECT_EQ(ftp.client.FtpGetFile("page.htm", "page.htm", {}), 4u) << "The replies are out of step";
    }
}

TEST(FtpList, GivesUpAnEndlessListingAndStaysInStep)
{
    const auto endless = [](std::string line) {
        return [=](TFtpSession& session) {
            // Goes on until the client closes the data connection. The 426 that follows belongs to
            // this listing, and the client must consume it, or the next command would get it as
            // its reply.
            session.OpenData().SendForever(line);
            session.Reply("426 Broken off");
        };
    };
    for (const std::string& line : {LongLine + "\r\n", "\n"s}) {
        TLoggedIn ftp({{"NLST", endless(line)}, {"RETR", Sends("text")}});
        TStrings items;
        EXPECT_FALSE(ftp.client.FtpList("", items, true));
        EXPECT_THAT(ftp.errors, ElementsAre("The listing is longer than 64 MB, so it was given up."));
        // What arrived before the limit is kept, though the call reports failure.
        EXPECT_GT(items.size(), 100'000u);
        EXPECT_EQ(ftp.client.FtpGetFile("page.htm", "page.htm", {}), 4u);
    }
}

TEST(FtpClient, StaysInStepWhateverFailsInATransfer)
{
    WriteWholeFile("page.htm", "text");
    for (const std::string command : {"RETR", "NLST", "STOR"}) {
        SCOPED_TRACE(command);
        std::string stored;
        TLoggedIn ftp({{"RETR", Sends("text")}, {"NLST", Sends(Lines(10'000))}, {"STOR", Stores(stored)}});
        // Whatever fails in the middle of a transfer: here the memory, as the first bytes are counted.
        ftp.client.SetFtpStatusTarget({.report = [&](TFtpReport) {
            // Throws from inside the client's own progress report, once the status is a count of
            // bytes, so the transfer is already under way.
            if (ftp.client.GetFtpStatusText().ends_with(" bytes"))
                throw std::bad_alloc();
        }});
        TStrings items;
        const auto transfer = [&] {
            if (command == "RETR")
                ftp.client.FtpGetFile("page.htm", "copy.htm", {});
            else if (command == "NLST")
                ftp.client.FtpList("", items, false);
            else
                ftp.client.FtpPutFile("page.htm", "page.htm", {});
        };
        // The exception has to reach the caller, but not before the client has put the connection
        // in order.
        EXPECT_THROW(transfer(), std::bad_alloc);
        EXPECT_EQ(ftp.client.GetFtpStatusText(), "Not enough memory.");
        // Removes the callback that throws, or the download below would fail in the same way.
        ftp.client.SetFtpStatusTarget({});
        EXPECT_EQ(ftp.client.FtpGetFile("page.htm", "copy.htm", {}), 4u) << "The replies are out of step";
    }
    // page.htm and copy.htm, the latter from the successful downloads.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 2) << "A draft is left behind";
}

TEST(FtpGetFile, StagesAFileThatMustBeWrittenInPlaceOutsideMemory)
{
    const std::string large(64 * 1024 * 1024, 'x');
    const TOrdinaryUser user;
    // Two files that cannot simply be replaced by a new one. Renaming a new file over the first
    // would cut its hard link, and the folder of the second does not let an ordinary user create
    // or rename anything in it.
    const std::function<TPath()> places[] = {
        [] {
            WriteWholeFile("page.htm", "old");
            std::filesystem::create_hard_link("page.htm", "link.htm");
            return TPath("page.htm");
        },
        [] {
            std::filesystem::create_directory("locked");
            WriteWholeFile("locked/page.htm", "old");
            std::filesystem::permissions("locked", std::filesystem::perms(0555));
            return TPath("locked/page.htm");
        },
    };
    for (const auto& place : places) {
        const TPath path = place();
        TLoggedIn ftp({{"RETR", Sends(large)}});
        {
            // A quarter of the file's size, so the client cannot hold the download in memory. The
            // limit ends with this block, before the whole file is read back for the comparison.
            const TMemoryLimit limit(16 * 1024 * 1024);
            EXPECT_EQ(ftp.client.FtpGetFile("page.htm", path, {.binary = true}), large.size());
        }
        // Compared inside EXPECT_TRUE, so that a failure does not print 64 MB twice.
        EXPECT_TRUE(ReadWholeFile(path) == large) << path;
    }
    EXPECT_TRUE(ReadWholeFile("link.htm") == large) << "The hard link is cut";
    // Makes the folder writable again, without which its contents could not be deleted.
    std::filesystem::permissions("locked", std::filesystem::perms(0755));
}
