#pragma once

#include "remote/dialogs/RemoteDialog.h"

/// Fetches files from an FTP server and has them opened.
class TOpenRemoteDlg : public TRemoteDialog {
    Q_OBJECT

public:
    /// Opens a fetched file in a new document window, while this dialog stays up. What it throws is shown.
    using TOpenInNewWindow = std::function<void(const TPath&)>;

    TOpenRemoteDlg(QWidget* owner, TOpenInNewWindow openInNewWindow);

private:
    void FileDblClick(const std::string& name) override;
    void DirListBoxChange();
    void GetFileButtonClick();
    void UseFetchedFile(const TPath& path);

    TOpenInNewWindow FOpenInNewWindow;

    QPushButton* const GetFileButton = NewButton("GetFileButton", "&Get File");
};
