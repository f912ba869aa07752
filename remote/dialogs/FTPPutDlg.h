#pragma once

#include "remote/dialogs/RemoteDialog.h"

/// Sends a file, as it is on disk, to an FTP server.
class TFTPPutDlg : public TRemoteDialog {
    Q_OBJECT

public:
    /// `localFile` may be empty. One that was fetched from a server brings up that server and directory.
    /// With `forceHtmlExt`, the remote name proposed for a ".htm" file ends in ".html".
    TFTPPutDlg(QWidget* owner, const TPath& localFile, bool forceHtmlExt);

private:
    void FileDblClick(const std::string& name) override;
    void BrowseButtonClick();
    void PutFileButtonClick();
    void SetLocalFile(const TPath& path);

    bool FForceHtmlExt;

    TNameEdit* const LocalFileEdit = NewNamed<TNameEdit>("LocalFileEdit");
    QPushButton* const BrowseButton = NewButton("BrowseButton", "File...");
    QPushButton* const PutFileButton = NewButton("PutFileButton", "&Put File...");
};
