/*
 * Fetches the file named in the remote file field to a local path the user picks, then lets its
 * extension decide what happens next. Selecting a line of the listing fills the field, and a
 * double click on a file also starts the fetch. The base class owns the connection, the listing
 * and the wait for the server, so the code here is what comes before and after RunTransfer.
 */
#include "remote/dialogs/OpenRemoteDlg.h"

#include "platform/base/SettingsFile.h"
#include "platform/desktop/FileDialogs.h"
#include "platform/desktop/MessageBoxes.h"
#include "platform/desktop/Modal.h"
#include "platform/desktop/Programs.h"
#include "remote/dialogs/RemoteFileAskDlg.h"
#include "remote/protocol/FileNames.h"
#include "remote/protocol/FtpSettings.h"
#include "remote/protocol/Listing.h"

TOpenRemoteDlg::TOpenRemoteDlg(QWidget* owner, TOpenInNewWindow openInNewWindow)
    : TRemoteDialog(owner, {.name = "OpenRemoteDlg",
                            .caption = "Open Remote File",
                            .labelEnd = ":",
                            .login = "Log&in...",
                            .logout = "Log&out",
                            .passive = "&PASV Mode",
                            .helpTopic = "open_remote_file"}),
      FOpenInNewWindow(std::move(openInNewWindow))
{
    // Called from here because GetFileButton does not exist yet while the base constructor runs.
    // The base enables the button only when logged in.
    FormShow(GetFileButton, Form({{"File to Open:", RemoteFileEdit}}));
    SetClientSize(539, 347);
    OnClick(GetFileButton, [this] { GetFileButtonClick(); });
    connect(DirListBox, &TMyListBox::OnChange, this, &TOpenRemoteDlg::DirListBoxChange);
}

void TOpenRemoteDlg::FileDblClick(const std::string& name)
{
    RemoteFileEdit->SetName(name);
    GetFileButtonClick();
}

void TOpenRemoteDlg::DirListBoxChange()
{
    RemoteFileEdit->SetName(ListingFileName(DirListBox->SelectedLine()));
}

void TOpenRemoteDlg::GetFileButtonClick()
{
    const std::optional<TPath> path =
        ChooseFileToSave(this, {.title = "Save Remote File",
                                .filter = DocumentFilter,
                                .fileName = LocalNameForRemote(TextOf(RemoteFileEdit)),
                                .defaultExtension = "HTM",
                                .overwritePrompt = true});
    if (!path)
        return;
    // Name() returns the bytes the server listed, which a name outside UTF-8 needs; the displayed
    // text serves only for the local name proposed above.
    const std::optional<std::string> success = RunTransfer([&](TFtpClient& client, TFtpMode mode) {
        return client.FtpGetFile(RemoteFileEdit->Name(), *path, mode);
    });
    if (!success) {
        ShowError(this, TransferFailed);
        return;
    }
    ShowStatus(*success);
    // Guarded separately, so that failing to note the origin does not keep the fetched file from
    // being used.
    RunGuarded(this, [&] { RememberOrigin(*path, TextOf(ConfigCombo), RemoteDirEdit->Name()); });
    UseFetchedFile(*path);
}

void TOpenRemoteDlg::UseFetchedFile(const TPath& path)
{
    if (HasHtmExtension(path)) {
        FOpenInNewWindow(path);
        return;
    }
    // With "Save to disk" neither branch below applies, and the file stays where it was saved.
    TRemoteFileAskDlg question(this);
    if (!question.ShowModal())
        return;
    if (question.WantsEditor()) {
        FOpenInNewWindow(path);
    } else if (question.WantsImageViewer()) {
        const std::string viewer = OpenSettings().ReadString("Setup", "ImageViewer");
        if (!StartProgram(viewer, path.string()))
            ShowError(this, "Error running: " + viewer);
    }
}
