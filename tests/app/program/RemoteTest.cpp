#include "tests/app/program/Program.h"
#include "tests/remote/DialogSteps.h"
#include "tests/remote/ScriptedServer.h"

#include <QTimer>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

void WillFetch(TProgram& program, const std::string& url)
{
    program.user.Will([url](QDialog& dialog) { TypeKeys(dialog, url + "\r"); }).WillChooseFile("fetched");
}

} // namespace

TEST(RemoteCommands, APageGoesUpByFtpAndComesBackByUrl)
{
    TProgram program;
    program.Open("Round Trip.HTM", "page\n");
    program.Type("my ");
    program.user.Will([](QDialog& dialog) {
        Fill(dialog, "RemoteFileEdit", "trip.html");
        LogIn(dialog, getenv("VORNIK_VSFTPD"));
        Click(dialog, "PutFileButton");
        dialog.reject();
    });
    program.Run("SaveAsRemote1");
    EXPECT_THAT(program.user.TakeMessages(), ElementsAre(HasSubstr("File Transfer Successful")));

    WillFetch(program, std::string("http://") + getenv("VORNIK_NGINX") + "/trip.html");
    program.Run("OpenURL1");
    EXPECT_EQ(program.form.ActiveDocument()->Path(), absolute(TPath("fetched.htm")));
    EXPECT_EQ(program.Text(), "my page");
    EXPECT_EQ(program.Panel("StatusLine"), "Done: 8 bytes transferred");
}

TEST(RemoteCommands, DocumentsAndTheProgramMayCloseDuringAFetch)
{
    const TScriptedServer silent([](TPeer& client) { client.ReadToEnd(); }, 80);
    TProgram program;
    program.Open("page.htm", "");
    QTimer whileFetching;
    whileFetching.callOnTimeout([&] {
        if (program.form.cursor().shape() != Qt::WaitCursor)
            return;
        whileFetching.stop();
        for (const char* command : {"OpenURL1", "FileCloseItem", "FileExitItem"})
            program.Run(command);
    });
    whileFetching.start(10);

    WillFetch(program, "http://127.0.0.1/");
    program.Run("OpenURL1");
    EXPECT_THAT(program.user.TakeMessages(), ElementsAre(HasSubstr("still being retrieved")));
    EXPECT_FALSE(FileExists("fetched.htm"));
}
