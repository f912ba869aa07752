/*
 * Drives the two FTP dialogs with keys and clicks, and checks the configurations that they save
 * and load, the names they propose and how their size behaves. Saved configurations and the
 * passive mode are shared state outside the dialogs, so a later dialog shows what an earlier one
 * left there.
 */
#include "platform/base/FileWriter.h"
#include "remote/protocol/FtpSettings.h"
#include "tests/remote/DialogSteps.h"

using namespace testing;

TEST(RemoteDialogs, SaveAndLoadConfigurationsFromTheKeyboard)
{
    SaveConfig("club", {"club.example", "bob", "hidden", "/pub"});
    SaveConfig("work", {"work.example"});
    SaveConfig("home", {"home.example", "ann", "secret", "/web"});
    SetPassiveMode(true);

    TScriptedUser user;
    user.Will([](QDialog& dialog) {
        EXPECT_TRUE(Child<QCheckBox>(dialog, "PASVCheck").isChecked());
        Click(dialog, "PASVCheck");
        // A name that is typed says where to save. Only one that is chosen is loaded.
        Fill(dialog, "HostEdit", "new.example");
        Child<QComboBox>(dialog).setEditText("");
        // The dialog opened with the values of "home", saved last, so "work" receives those with
        // the new host.
        TypeKeys(dialog, "work\t\r");
        QTest::keyClick(&Child<QComboBox>(dialog), Qt::Key_Down);
        // "hidden" belongs to "club", which shows that the Down key chose and loaded that
        // configuration.
        EXPECT_EQ(Field(dialog, "PasswordEdit"), "hidden");
        TypeKeys(dialog, "\x1b");
    });
    TFTPPutDlg(nullptr, {}, true).ShowModal();

    EXPECT_EQ(ReadConfig("work"), (TFtpConfig{"new.example", "ann", "secret", "/web"}));
    EXPECT_EQ(Field(TOpenRemoteDlg(nullptr, {}), "HostEdit"), "club.example");
    EXPECT_TRUE(PassiveMode()) << "The changed mode was never used";
}

TEST(FTPPutDlg, KeepsTheCaseOfAChosenPath)
{
    WriteWholeFile("Index.HTM", "text");
    TScriptedUser user;
    user.WillChooseFile("Index.HTM");
    const TFTPPutDlg dialog(nullptr, {}, true);
    Click(dialog, "BrowseButton");
    EXPECT_EQ(Field(dialog, "LocalFileEdit"), absolute(TPath("Index.HTM")));
    // The proposed remote name lengthens .HTM to .HTML and keeps the capitals.
    EXPECT_EQ(Field(dialog, "RemoteFileEdit"), "Index.HTML");
}

TEST(RemoteDialogs, HaveAFixedBorderThatALongReplyMakesTaller)
{
    TScriptedUser user;
    user.Will([](QDialog& dialog) {
        const QSize before = dialog.size();
        EXPECT_TRUE(dialog.minimumSize() == before && dialog.maximumSize() == before);
        Child<QLabel>(dialog, "StatusLabel").setText(QString("A reply that goes on and on. ").repeated(20));
        // The growth follows from the event loop rather than from setText itself, so the test
        // waits for it.
        EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.height() > before.height(); }));
        EXPECT_EQ(dialog.width(), before.width());
        EXPECT_TRUE(dialog.minimumSize() == dialog.maximumSize());
        dialog.reject();
    });
    TOpenRemoteDlg(nullptr, {}).ShowModal();
}
