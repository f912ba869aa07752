/*
 * Drives the FTP dialogs and HttpGetUrl against live servers whose addresses come from environment
 * variables. The folder named by VORNIK_SERVED is the meeting point: tests write and read it
 * directly on disk, while the dialogs reach the same files through the server. The FTP fixture
 * saves a login, empties its served folder and gives TScriptedUser the answers for the questions
 * that the dialogs ask. Such answers have to be given before the click that raises the question.
 * Two further tests, outside the fixture, cover names that are not UTF-8 and fetching over HTTP.
 */
#include "platform/base/SettingsFile.h"
#include "remote/dialogs/HttpGetUrl.h"
#include "remote/protocol/FtpSettings.h"
#include "tests/remote/DialogSteps.h"

#include <span>

using namespace testing;
using namespace std::literals;

namespace {

std::string Variable(const char* name)
{
    const char* value = std::getenv(name);
    // An unset variable gives null, from which a std::string must not be made, so it ends here
    // with a hint instead.
    if (!value)
        throw std::runtime_error("Run this through scripts/with-servers.sh");
    return value;
}

/// Makes it anew.
TPath ServedFolder(const TPath& name)
{
    const TPath folder = Variable("VORNIK_SERVED") / name;
    // A folder that is not there is no error for remove_all. Without this step, a file left by an
    // earlier run could pass for a fresh upload.
    remove_all(folder);
    create_directories(folder);
    return folder;
}

std::string EveryByte(size_t size)
{
    std::string bytes(size, '\0');
    // The period is 257 and not 256, so that blocks of a power of two differ from their
    // neighbours: offset 0 holds 0, but offset 4096 holds 4096 % 257 = 241. A block that is lost,
    // repeated or swapped therefore shows. The value 256 becomes 0 as a char, so two NULs meet at
    // each turn of the period.
    std::ranges::generate(bytes, [i = 0]() mutable { return static_cast<char>(i++ % 257); });
    return bytes;
}

/// The variable that holds the server's address, and whether the mode is passive.
class RealFtpServer : public TestWithParam<std::tuple<const char*, bool>> {
protected:
    void SetUp() override
    {
        // The tests log in without typing an address, so this has to be saved before a dialog is
        // made.
        SaveConfig("home", {Variable(std::get<0>(GetParam())), "ftp", "secret"});
        SetPassiveMode(std::get<1>(GetParam()));
    }

    static void ShowAndLogIn(QDialog& dialog)
    {
        dialog.show();
        // A click toggles the box, so it is clicked only when it is not ticked yet. Tests that
        // expect "binary mode" whatever the file depend on this.
        if (!Child<QCheckBox>(dialog, "BinaryCheck").isChecked())
            Click(dialog, "BinaryCheck");
        Click(dialog, "LoginButton");
        EXPECT_EQ(Status(dialog), "Directory List Complete.");
    }

    /// Always before the next login: when two active sessions overlap, pyftpdlib may stop listening to one.
    static void LogOut(const QDialog& dialog)
    {
        Click(dialog, "LogoutButton");
        EXPECT_EQ(Status(dialog), "Connection Closed.");
    }

    TScriptedUser user;
    // GoogleTest makes a new fixture for each test and parameter, so every run starts with an
    // empty folder, made even before SetUp.
    const TPath site = ServedFolder("my site");
    std::vector<TPath> opened;
    const TOpenRemoteDlg::TOpenInNewWindow open = [this](const TPath& path) { opened.push_back(path); };
};

} // namespace

// Two servers times two modes: each TEST_P below runs four times.
INSTANTIATE_TEST_SUITE_P(, RealFtpServer, Combine(Values("VORNIK_VSFTPD", "VORNIK_PYFTPDLIB"), Bool()));

TEST_P(RealFtpServer, APageIsFetchedAndFindsItsWayBack)
{
    // Kept under the name that it has on the server, it goes back to the same file.
    const TPath local = absolute(TPath("data page.htm"));
    WriteWholeFile(site / "data page.html", EveryByte(3'000'000));

    TOpenRemoteDlg get(nullptr, open);
    ShowAndLogIn(get);
    DoubleClickLine(get, "my site");
    // The file is asked for during the double click, so the answer has to be waiting by then.
    user.WillChooseFile(local);
    DoubleClickLine(get, "data page.html");
    EXPECT_EQ(Status(get), "File Transfer Successful: 3000000 bytes transferred in binary mode.");
    EXPECT_THAT(opened, ElementsAre(local));
    // Compared inside EXPECT_TRUE, because EXPECT_EQ would print megabytes of bytes on a failure.
    EXPECT_TRUE(ReadWholeFile(local) == EveryByte(3'000'000));
    LogOut(get);

    // Another configuration is saved in between, and the put dialog must still reach the first
    // server. It is given neither the folder nor the remote name, so both have to be found from
    // the local file.
    SaveConfig("other", {"other.example"});
    // Shorter than before, so that neither the old 3000000 bytes nor a tail of them can pass for
    // the new file.
    WriteWholeFile(local, EveryByte(2'000'000));
    TFTPPutDlg put(nullptr, local, true);
    ShowAndLogIn(put);
    Click(put, "PutFileButton");
    EXPECT_TRUE(ReadWholeFile(site / "data page.html") == EveryByte(2'000'000));
    DoubleClickLine(put, "data page.html");
    EXPECT_THAT(
        user.TakeMessages(),
        ElementsAre("Information: File Transfer Successful: 2000000 bytes transferred in binary mode.",
                    "Warning: Not a Directory"));

    // Goes up to where "my site" is a line of the listing again. After the logout, a double click
    // on it must leave the status as it was.
    Click(put, "CDUPButton");
    LogOut(put);
    DoubleClickLine(put, "my site");
    EXPECT_EQ(Status(put), "Connection Closed.");
}

TEST_P(RealFtpServer, TheConnectionOutlivesRefusals)
{
    WriteWholeFile("Empty.txt", "");
    TFTPPutDlg put(nullptr, "Empty.txt", true);
    ShowAndLogIn(put);
    // The first directory is entered and the second is refused. The field has to end in "/my site"
    // both times, so a refusal must not change it.
    for (const char* directory : {"my site", "nowhere"}) {
        user.WillEnter(directory);
        Click(put, "CWDButton");
        EXPECT_THAT(Field(put, "RemoteDirEdit"), EndsWith("/my site"));
    }
    // The first name lies in a folder that does not exist and is refused. The empty name then goes
    // over the same connection and stores the file under its local name.
    for (const char* name : {"nowhere/empty.txt", ""}) {
        Fill(put, "RemoteFileEdit", name);
        Click(put, "PutFileButton");
    }
    EXPECT_EQ(LinesEndingIn(put, "Empty.txt").size(), 1);
    // Differs from the file on disk in case alone, so it is not found on this side.
    Fill(put, "LocalFileEdit", "empty.txt");
    Click(put, "PutFileButton");
    EXPECT_THAT(user.TakeMessages(),
                ElementsAre("Error: File Transfer Failed.",
                            "Information: File Transfer Successful: 0 bytes transferred in binary mode.",
                            "Error: File not Found: empty.txt"));
    LogOut(put);

    TOpenRemoteDlg get(nullptr, open);
    ShowAndLogIn(get);
    // This is a new login, which starts above "my site", hence the path in the second name. The
    // refused fetch comes first, to show that the session still serves the next one.
    for (const char* name : {"missing.htm", "my site/Empty.txt"}) {
        Fill(get, "RemoteFileEdit", name);
        user.WillChooseFile("page.htm");
        Click(get, "GetFileButton");
    }
    EXPECT_THAT(user.TakeMessages(), ElementsAre("Error: File Transfer Failed."));
    // An empty file is a successful fetch too and gets opened, while the missing one does not.
    EXPECT_THAT(opened, SizeIs(1));
    LogOut(get);
}

namespace {

/// Bytes that a transfer as text would change: line ends of every kind, and every byte but NUL.
std::string Body()
{
    // The result has 4 + 255 + 2 = 261 bytes. With no NUL in it, a file in the table below has one
    // only if its header brings it.
    std::string bytes = "\r\n\n\r";
    for (int i = 1; i < 256; ++i)
        bytes += static_cast<char>(i);
    return bytes + "\r\n";
}

/// As many PDFs begin: 8 KB of text with CR LF, and only then a compressed stream, here without NUL.
std::string Pdf()
{
    std::string pdf = "%PDF-1.4\r\n";
    // The start is 10 bytes and a line is 33, so the loop stops after 248 lines, at 10 + 248 * 33
    // = 8194 bytes. A look at the first 8192 alone would meet nothing but text.
    while (pdf.size() < 8 * 1024)
        pdf += "<< /Type /Page /Parent 1 0 R >>\r\n";
    return pdf + "stream\r\n" + Body() + "endstream\r\n";
}

using TFiles = std::span<const std::pair<const char*, std::string>>;

// The s suffix keeps the NULs in a literal, where a plain one would end at the first. The literal
// of clip.mp4 is split because the f after \x18 would be read as part of the escape. The bytes of
// raw.dat are plain words, so there it is the name that must lead to binary mode.
const std::pair<const char*, std::string> FilesThatAreNotText[] = {
    {"Photo.PNG", "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"s + Body()},
    {"photo.jpg", "\xFF\xD8\xFF\xE0\0\x10JFIF\0"s + Body()},
    {"ANIM.GIF", "GIF89a\x01\0\x01\0"s + Body()},
    {"image.webp", "RIFF\x24\0\0\0WEBPVP8 "s + Body()},
    {"favicon.ICO", "\0\0\1\0\1\0"s + Body()},
    {"Report.pdf", Pdf()},
    {"site.ZIP", "PK\x03\x04\x14\0"s + Body()},
    {"style.css.gz", "\x1f\x8b\x08\0"s + Body()},
    {"font.woff2", "wOF2\0\1\0\0"s + Body()},
    {"song.MP3", "\xFF\xFB\x90\x64" + Body()},
    {"clip.mp4", "\0\0\0\x18"
                 "ftypmp42"s +
                     Body()},
    {"raw.dat", "words\r\n"},
};

/// Only a file on this side can be looked into before it goes.
const std::pair<const char*, std::string> TextNamesOfOtherFiles[] = {
    {"broken.html", "<P>\0\r\n"s},
    {"odd.txt", "a\x01\r\n"},
};

// Every CR here stands before an LF, so taking the CRs out gives exactly the LF form of the same
// text.
const std::pair<const char*, std::string> TextFiles[] = {
    {"page.HTML", "<P>one\r\n<P>two\r\n"},
    {"style.css", "p {}\r\n"},
    {"notes.TXT", "é\r\n"},
    {"app.js", "x();\r\n"},
    {".htaccess", "Options -Indexes\r\n"},
    {"logo.svg", "<svg/>\r\n"},
    {"index.php", "<?php ?>\r\n"},
};

std::string WithoutCarriageReturns(std::string text)
{
    std::erase(text, '\r');
    return text;
}

std::string Success(size_t size, const char* mode)
{
    return "File Transfer Successful: " + std::to_string(size) + " bytes transferred in " + mode + " mode.";
}

} // namespace

TEST_P(RealFtpServer, SendsAndFetchesAsTextOnlyWhatIsText)
{
    // The s makes this a comparison of text; two plain literals would be compared by address.
    const bool convertsLineEnds = std::get<0>(GetParam()) == "VORNIK_PYFTPDLIB"s;
    std::filesystem::create_directories("up");
    std::filesystem::create_directories("down");
    for (const auto& files :
         {TFiles(FilesThatAreNotText), TFiles(TextNamesOfOtherFiles), TFiles(TextFiles)}) {
        for (const auto& [name, bytes] : files)
            WriteWholeFile(TPath("up") / name, bytes);
    }

    // ShowAndLogIn is not used, since it would tick BinaryCheck and take away the choice between
    // the modes that is tested here.
    TFTPPutDlg put(nullptr, {}, false);
    put.show();
    Click(put, "LoginButton");
    DoubleClickLine(put, "my site");
    const auto send = [&](const std::string& name, const std::string& remoteName) {
        Fill(put, "LocalFileEdit", "up/" + name);
        Fill(put, "RemoteFileEdit", remoteName);
        Click(put, "PutFileButton");
    };
    for (const auto& files : {TFiles(FilesThatAreNotText), TFiles(TextNamesOfOtherFiles)}) {
        for (const auto& [name, bytes] : files) {
            send(name, name);
            EXPECT_TRUE(ReadWholeFile(site / name) == bytes) << name;
            EXPECT_THAT(user.TakeMessages(), ElementsAre("Information: " + Success(bytes.size(), "binary")))
                << name;
        }
    }
    for (const auto& [name, bytes] : TextFiles) {
        send(name, name);
        // vsftpd keeps the bytes of a text as they came, unless it is set up otherwise.
        EXPECT_EQ(ReadWholeFile(site / name), convertsLineEnds ? WithoutCarriageReturns(bytes) : bytes)
            << name;
        // The count is of the bytes sent, CRs included, even where the server stores fewer.
        EXPECT_THAT(user.TakeMessages(), ElementsAre("Information: " + Success(bytes.size(), "ASCII")))
            << name;
    }
    // With the box ticked, even a text goes unchanged: two lines of 8 bytes make the 16 below. On
    // pyftpdlib the CRs that remain prove the mode.
    Click(put, "BinaryCheck");
    send("page.HTML", "binary.html");
    EXPECT_EQ(ReadWholeFile(site / "binary.html"), "<P>one\r\n<P>two\r\n");
    EXPECT_THAT(user.TakeMessages(), ElementsAre("Information: " + Success(16, "binary")));
    LogOut(put);

    // Text on the server has the line ends of the server's system, which a transfer as text makes CR LF.
    for (const auto& [name, bytes] : TextFiles)
        WriteWholeFile(site / name, WithoutCarriageReturns(bytes));
    TOpenRemoteDlg get(nullptr, open);
    get.show();
    Click(get, "LoginButton");
    DoubleClickLine(get, "my site");
    const auto fetch = [&](const std::string& name) {
        Fill(get, "RemoteFileEdit", name);
        // Two answers in a row: the file to save to, and then a refusal of the question that may
        // follow. The file must be in "down" all the same.
        user.WillChooseFile(absolute(TPath("down") / name)).Will([](QDialog& question) {
            question.reject();
        });
        Click(get, "GetFileButton");
        return ReadWholeFile(TPath("down") / name);
    };
    // The files with misleading names are not fetched, as their contents cannot be seen before the
    // transfer.
    for (const auto& [name, bytes] : FilesThatAreNotText) {
        EXPECT_TRUE(fetch(name) == bytes) << name;
        EXPECT_EQ(Status(get), Success(bytes.size(), "binary")) << name;
    }
    for (const auto& [name, bytes] : TextFiles) {
        // Where the server sends LF unchanged, the client must add no CR: page.HTML arrives with
        // 16 bytes from pyftpdlib and 14 from vsftpd.
        const std::string fetched = convertsLineEnds ? bytes : WithoutCarriageReturns(bytes);
        EXPECT_EQ(fetch(name), fetched) << name;
        EXPECT_EQ(Status(get), Success(fetched.size(), "ASCII")) << name;
    }
    // Successful fetches are told in the status alone, unlike uploads, which also raise a message.
    EXPECT_THAT(user.TakeMessages(), IsEmpty());
    LogOut(get);
}

TEST(OpenRemoteDlg, AsksWhatToDoWithOtherFilesWhateverTheirEncoding)
{
    // These names are single-byte text and not valid UTF-8. The dialog must show them as "café"
    // and "menú.gif", yet ask the server for the original bytes.
    WriteWholeFile(ServedFolder("caf\xE9") / "men\xFA.gif", "picture");
    TProfile settings = OpenSettings();
    // A program that does not exist, so that the choice of the viewer ends in a message that can
    // be checked.
    settings.WriteString("Setup", "ImageViewer", "/no/viewer");
    settings.Save();

    TScriptedUser user;
    std::vector<TPath> opened;
    TOpenRemoteDlg dialog(nullptr, [&](const TPath& path) { opened.push_back(path.filename()); });
    dialog.show();
    LogIn(dialog, Variable("VORNIK_VSFTPD"));
    DoubleClickLine(dialog, "café");
    Click(dialog, "DirButton");
    for (const std::string choice : {"SaveRadio", "EditorRadio", "ImageRadio"}) {
        // Each choice saves under its own name, so the checks below can tell which one was merely
        // saved and which one reached the editor.
        user.WillChooseFile(choice + ".gif").Will([&](QDialog& question) {
            Click(question, ToQString(choice));
            question.accept();
        });
        DoubleClickLine(dialog, "menú.gif");
    }
    EXPECT_EQ(ReadWholeFile("SaveRadio.gif"), "picture");
    EXPECT_THAT(opened, ElementsAre("EditorRadio.gif"));
    EXPECT_THAT(user.TakeMessages(), ElementsAre("Error: Error running: /no/viewer"));
}

TEST(HttpGetUrl, FetchesFromRealServers)
{
    WriteWholeFile(ServedFolder("web") / "big.htm", EveryByte(3'000'000));
    // Written straight into the root, because ServedFolder would empty the folder that it is
    // given.
    WriteWholeFile(Variable("VORNIK_SERVED") + "/index.html", "<P>Home");
    for (const char* server : {"VORNIK_NGINX", "VORNIK_PYTHONWEB"}) {
        SCOPED_TRACE(server);
        const std::string site = "http://" + Variable(server);
        TScriptedUser user;
        std::string status;
        const auto get = [&](const std::string& url) {
            return HttpGetUrl(nullptr, url, "page.htm", [&](std::string_view text) { status = text; });
        };
        EXPECT_EQ(get(site + "/web/big.htm"), 3'000'000u);
        EXPECT_TRUE(ReadWholeFile("page.htm") == EveryByte(3'000'000));
        // An address without a path has to fetch the index page, whose "<P>Home" is 7 bytes long.
        EXPECT_EQ(get(site), 7u);
        EXPECT_EQ(status, "Done: 7 bytes transferred");
        EXPECT_THAT(user.TakeMessages(), IsEmpty());

        for (const std::string& url : TStrings{site + ":80/", "http://127.0.0.1/", "page.htm"}) {
            EXPECT_EQ(get(url), 0u);
            EXPECT_THAT(user.TakeMessages(), ElementsAre("Error: Connection failed.")) << url;
        }
        // The failed attempts named the same target file and must leave the last good download in
        // it.
        EXPECT_EQ(ReadWholeFile("page.htm"), "<P>Home");
    }
}
