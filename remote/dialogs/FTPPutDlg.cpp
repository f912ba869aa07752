/*
 * Sends a local file to a server. The constructor selects a configuration, a remote directory and
 * a remote name to suit the file; the Put button then checks the file, transfers it and lists the
 * directory again. SetLocalFile sets both names together.
 */
#include "remote/dialogs/FTPPutDlg.h"

#include "platform/desktop/FileDialogs.h"
#include "platform/desktop/MessageBoxes.h"
#include "remote/protocol/FileNames.h"
#include "remote/protocol/FtpSettings.h"

TFTPPutDlg::TFTPPutDlg(QWidget* owner, const TPath& localFile, bool forceHtmlExt)
    : TRemoteDialog(owner, {.name = "FTPPutDlg",
                            .caption = "Save File to Server",
                            .login = "Log&in",
                            .logout = "Lo&g&out",
                            .passive = "PASV Mode",
                            .helpTopic = "remote_save_file"}),
      FForceHtmlExt(forceHtmlExt)
{
    FormShow(PutFileButton, Row({BrowseButton, LocalFileEdit, NewLabel("Remote name"), RemoteFileEdit}));
    SetClientSize(537, 339);
    OnClick(BrowseButton, [this] { BrowseButtonClick(); });
    OnClick(PutFileButton, [this] { PutFileButtonClick(); });

    if (SelectConfig(OriginConfigName(localFile)))
        ConfigComboClick();
    // Comes after ConfigComboClick, so that OriginDirectory is given the directory as that click
    // leaves it.
    RemoteDirEdit->SetName(OriginDirectory(localFile, RemoteDirEdit->Name()));
    SetLocalFile(localFile);
}

void TFTPPutDlg::FileDblClick(const std::string&)
{
    ShowWarning(this, "Not a Directory");
}

void TFTPPutDlg::BrowseButtonClick()
{
    if (const auto path = ChooseFileToOpen(this, {.title = "Put Remote File", .filter = DocumentFilter}))
        SetLocalFile(*path);
}

void TFTPPutDlg::PutFileButtonClick()
{
    // Taken from the field, not from the constructor's argument, since the user may have typed
    // another path; hence the checks.
    const TPath path = LocalFileEdit->Name();
    if (!FileExists(path)) {
        ShowError(this, "File not Found: " + path.string());
        return;
    }
    if (const std::optional<std::string_view> kind = NotAFileKind(path)) {
        ShowError(this, TFileError::NotAFile(path, *kind).what());
        return;
    }
    // An emptied remote name is derived again from the local one.
    if (RemoteFileEdit->text().isEmpty())
        SetLocalFile(path);

    const std::optional<std::string> success = RunTransfer([&](TFtpClient& client, TFtpMode mode) {
        return client.FtpPutFile(path, RemoteFileEdit->Name(), mode);
    });
    // The reason and the failure text are both read before DirButtonClick, whose listing can
    // replace them.
    const QString reason = StatusLabel->text();
    // Where the file may well have arrived whole, "failed" would be the wrong word.
    const std::string failure = Client().IsUnconfirmed() ? Client().GetFtpStatusText() : TransferFailed;
    DirButtonClick();
    if (success) {
        ShowInformation(this, *success);
    } else {
        StatusLabel->setText(reason); // which matters more than how the listing went
        ShowError(this, failure);
    }
}

void TFTPPutDlg::SetLocalFile(const TPath& path)
{
    LocalFileEdit->SetName(path.string());
    // Replaces whatever remote name was there, so a name typed by hand is lost when another file
    // is chosen.
    RemoteFileEdit->SetName(RemoteNameForLocal(path, FForceHtmlExt));
}
