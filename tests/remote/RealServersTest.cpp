#include "platform/base/SettingsFile.h"
#include "remote/dialogs/HttpGetUrl.h"
#include "remote/protocol/FtpSettings.h"
#include "tests/remote/DialogSteps.h"

using namespace testing;
using namespace std::literals;

namespace {

std::string Variable(const char* name)
{
    const char* value = std::getenv(name);
    if (!value)
        throw std::runtime_error("Run this through scripts/with-servers.sh");
    return value;
}

/// Makes it anew.
TPath ServedFolder(const TPath& name)
{
    const TPath folder = Variable("VORNIK_SERVED") / name;
    remove_all(folder);
    create_directories(folder);
    return folder;
}

std::string EveryByte(size_t size)
{
    std::string bytes(size, '\0');
    std::ranges::generate(bytes, [i = 0]() mutable { return static_cast<char>(i++ % 257); });
    return bytes;
}

/// The variable that holds the server's address, and whether the mode is passive.
class RealFtpServer : public TestWithParam<std::tuple<const char*, bool>> {
protected:
    void SetUp() override
    {
        SaveConfig("home", {Variable(std::get<0>(GetParam())), "ftp", "secret"});
        SetPassiveMode(std::get<1>(GetParam()));
    }

    static void ShowAndLogIn(QDialog& dialog)
    {
        dialog.show();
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
    const TPath site = ServedFolder("my site");
    std::vector<TPath> opened;
    const TOpenRemoteDlg::TOpenInNewWindow open = [this](const TPath& path) { opened.push_back(path); };
};

} // namespace

INSTANTIATE_TEST_SUITE_P(, RealFtpServer, Combine(Values("VORNIK_VSFTPD", "VORNIK_PYFTPDLIB"), Bool()));

TEST_P(RealFtpServer, APageIsFetchedAndFindsItsWayBack)
{
    // Kept under the name that it has on the server, it goes back to the same file.
    const TPath local = absolute(TPath("data page.htm"));
    WriteWholeFile(site / "data page.html", EveryByte(3'000'000));

    TOpenRemoteDlg get(nullptr, open);
    ShowAndLogIn(get);
    DoubleClickLine(get, "my site");
    user.WillChooseFile(local);
    DoubleClickLine(get, "data page.html");
    EXPECT_EQ(Status(get), "File Transfer Successful: 3000000 bytes transferred.");
    EXPECT_THAT(opened, ElementsAre(local));
    EXPECT_TRUE(ReadWholeFile(local) == EveryByte(3'000'000));
    LogOut(get);

    SaveConfig("other", {"other.example"});
    WriteWholeFile(local, EveryByte(2'000'000));
    TFTPPutDlg put(nullptr, local, true);
    ShowAndLogIn(put);
    Click(put, "PutFileButton");
    EXPECT_TRUE(ReadWholeFile(site / "data page.html") == EveryByte(2'000'000));
    DoubleClickLine(put, "data page.html");
    EXPECT_THAT(user.TakeMessages(),
                ElementsAre("Information: File Transfer Successful: 2000000 bytes transferred.",
                            "Warning: Not a Directory"));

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
    for (const char* directory : {"my site", "nowhere"}) {
        user.WillEnter(directory);
        Click(put, "CWDButton");
        EXPECT_THAT(Field(put, "RemoteDirEdit"), EndsWith("/my site"));
    }
    for (const char* name : {"nowhere/empty.txt", ""}) {
        Fill(put, "RemoteFileEdit", name);
        Click(put, "PutFileButton");
    }
    EXPECT_EQ(LinesEndingIn(put, "Empty.txt").size(), 1);
    Fill(put, "LocalFileEdit", "empty.txt");
    Click(put, "PutFileButton");
    EXPECT_THAT(user.TakeMessages(),
                ElementsAre("Error: File Transfer Failed.",
                            "Information: File Transfer Successful: 0 bytes transferred.",
                            "Error: File not Found: empty.txt"));
    LogOut(put);

    TOpenRemoteDlg get(nullptr, open);
    ShowAndLogIn(get);
    for (const char* name : {"missing.htm", "my site/Empty.txt"}) {
        Fill(get, "RemoteFileEdit", name);
        user.WillChooseFile("page.htm");
        Click(get, "GetFileButton");
    }
    EXPECT_THAT(user.TakeMessages(), ElementsAre("Error: File Transfer Failed."));
    EXPECT_THAT(opened, SizeIs(1));
    LogOut(get);
}

TEST_P(RealFtpServer, PicturesGoUpWholeUnlessTheUserSaysOtherwise)
{
    // What every PNG begins with: a line end, and NUL bytes.
    const std::string picture = "\x89PNG\r\n\x1a\n" + std::string(4, '\0') + "\rIHDR" + EveryByte(800);
    for (const char* name : {"picture.png", "picture.gif"})
        WriteWholeFile(name, picture);
    WriteWholeFile("page.htm", "<P>text\r\n");
    TFTPPutDlg put(nullptr, "page.htm", false);
    const auto& binary = Child<QCheckBox>(put, "BinaryCheck");
    put.show();
    Click(put, "LoginButton");
    EXPECT_FALSE(binary.isChecked());

    user.WillChooseFile("picture.png");
    Click(put, "BrowseButton");
    EXPECT_TRUE(binary.isChecked());
    Click(put, "PutFileButton");
    EXPECT_TRUE(ReadWholeFile(site / "../picture.png") == picture);

    Click(put, "BinaryCheck");
    auto& field = Child<QLineEdit>(put, "LocalFileEdit");
    field.setFocus();
    field.selectAll();
    TypeKeys(put, "picture.gif\t");
    EXPECT_TRUE(binary.isChecked());
    Fill(put, "RemoteFileEdit", "picture.gif");
    Click(put, "PutFileButton");
    EXPECT_TRUE(ReadWholeFile(site / "../picture.gif") == picture);

    Fill(put, "RemoteFileEdit", "as text.gif");
    Click(put, "BinaryCheck");
    Click(put, "PutFileButton");
    EXPECT_THAT(user.TakeMessages(), Each(StartsWith("Information: File Transfer Successful")));
    // vsftpd keeps the bytes of a text as they came, unless it is set up otherwise.
    if (std::get<0>(GetParam()) == "VORNIK_PYFTPDLIB"s) {
        EXPECT_EQ(ReadWholeFile(site / "../as text.gif").size(), picture.size() - 1) << "Not sent as text";
    }
    LogOut(put);
}

TEST(OpenRemoteDlg, AsksWhatToDoWithOtherFilesWhateverTheirEncoding)
{
    WriteWholeFile(ServedFolder("caf\xE9") / "men\xFA.gif", "picture");
    TProfile settings = OpenSettings();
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
        EXPECT_EQ(get(site), 7u);
        EXPECT_EQ(status, "Done: 7 bytes transferred");
        EXPECT_THAT(user.TakeMessages(), IsEmpty());

        for (const std::string& url : TStrings{site + ":80/", "http://127.0.0.1/", "page.htm"}) {
            EXPECT_EQ(get(url), 0u);
            EXPECT_THAT(user.TakeMessages(), ElementsAre("Error: Connection failed.")) << url;
        }
        EXPECT_EQ(ReadWholeFile("page.htm"), "<P>Home");
    }
}
