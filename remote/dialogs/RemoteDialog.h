#pragma once

#include "platform/desktop/Dialog.h"
#include "platform/desktop/Messages.h"
#include "platform/sockets/Winsock.h"
#include "remote/dialogs/MyListBox.h"
#include "remote/dialogs/NameEdit.h"
#include "remote/protocol/FtpClient.h"

/// The FTP client's report to its dialog. wParam: a TFtpReport.
inline constexpr unsigned WM_FTPSTATUS = WM_USER + 1001;

/// The texts in which the two dialogs differ.
struct TRemoteDialogTexts {
    QString name;
    QString caption;
    QString labelEnd; ///< follows the labels of the login fields
    QString login;
    QString logout;
    QString passive;
    std::string helpTopic;
};

/// What the dialogs that get and put a file share: saved configurations, the login and the directory list.
///
/// The dialog stays alive to the user while it waits for the server. Closing it ends whatever is running.
class TRemoteDialog : public TDialog {
    Q_OBJECT

public:
    void done(int result) override;

protected:
    TRemoteDialog(QWidget* owner, const TRemoteDialogTexts& texts);

    /// Lays the dialog out around the controls of its own, and loads the settings.
    void FormShow(QPushButton* transferButton, QLayout* fileFields);

    /// For a double click on a line that is not a directory.
    virtual void FileDblClick(const std::string& name) = 0;

    /// False when there is no configuration of that name.
    bool SelectConfig(std::string_view name);
    /// Loads the configuration that the box names.
    void ConfigComboClick();
    void DirButtonClick();

    using TTransfer = std::function<std::optional<TByteCount>(TFtpClient&, TFtpMode)>;
    /// Runs a get or a put. Gives the text that announces its success; nothing when it failed, and then the
    /// status line says why. Throws TOwnerClosed when the dialog was closed meanwhile.
    std::optional<std::string> RunTransfer(const TTransfer& transfer);

    void ShowStatus(std::string_view text);
    /// From a login to its logout.
    TFtpClient& Client() { return FConnection->client; }

    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    QComboBox* const ConfigCombo = NewCombo("ConfigCombo");
    TNameEdit* const RemoteFileEdit = NewNamed<TNameEdit>("RemoteFileEdit");
    TMyListBox* const DirListBox = NewNamed<TMyListBox>("DirListBox");
    TNameEdit* const RemoteDirEdit = NewNamed<TNameEdit>("RemoteDirEdit");
    QLabel* const StatusLabel = NewParagraph({}, "StatusLabel");
    QCheckBox* const BinaryCheck = NewCheckBox("BinaryCheck", "Binary Mode");

private:
    enum class TButtonState { Idle, LoggedIn, Busy };

    /// Lives from a login to its logout.
    struct TConnection {
        TWinsock winsock;
        TFtpClient client{winsock.Sockets()};
    };

    // The window, in RemoteDialog.cpp.
    void Arrange(QLayout* fileFields);
    void ConnectHandlers();
    void FormClose();
    void ConfigSaveButtonClick();
    TButtonState SetButtonState(TButtonState state);
    void SetBusyCursor(bool busy);
    /// Runs something that waits for the server. Throws TOwnerClosed when the dialog was closed meanwhile.
    void WhileBusy(const std::function<void()>& operation);

    // The connection, in RemoteDialogCommands.cpp.
    void LoginButtonClick();
    void LogIn();
    void LogoutButtonClick();
    void CWDButtonClick();
    void CDUPButtonClick();
    void DirListBoxDblClick();
    void AbortButtonClick();
    void ListDirectory(const std::string& directory);
    void FtpStatusMessage(TFtpReport report);
    void ShowFailure(std::string_view prefix);

    TRemoteDialogTexts FTexts;
    std::unique_ptr<TConnection> FConnection;
    TButtonState FButtonState = TButtonState::Idle;
    bool FPassive = false; ///< as last used, which is what is saved
    bool FClosed = false;
    QPushButton* FTransferButton = nullptr;

    QPushButton* const ConfigSaveButton = NewButton("ConfigSaveButton", "&Save");
    QLineEdit* const HostEdit = NewEdit("HostEdit");
    QLineEdit* const UsernameEdit = NewEdit("UsernameEdit");
    QLineEdit* const PasswordEdit = NewEdit("PasswordEdit");
    QPushButton* const LoginButton = NewButton("LoginButton", FTexts.login);
    QPushButton* const LogoutButton = NewButton("LogoutButton", FTexts.logout);
    QPushButton* const DirButton = NewButton("DirButton", "&List Files...");
    QPushButton* const AbortButton = NewButton("AbortButton", "&Abort");
    QPushButton* const CloseButton = NewButton("CloseButton", "&Close");
    QPushButton* const BitBtn1 = NewButton("BitBtn1", "&Help");
    QPushButton* const CWDButton = NewButton("CWDButton", "C&WD...");
    QPushButton* const CDUPButton = NewButton("CDUPButton", "CD&UP");
    QCheckBox* const PASVCheck = NewCheckBox("PASVCheck", FTexts.passive);
};
