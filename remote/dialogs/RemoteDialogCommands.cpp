// What the buttons do with the server.

#include "remote/dialogs/RemoteDialog.h"

#include "platform/desktop/MessageBoxes.h"
#include "remote/protocol/Listing.h"

#include <QScopeGuard>

namespace {

constexpr std::string_view ConnectionAborted = "Connection Aborted.";
/// Why the buttons of a logged-in dialog are greyed out.
constexpr std::string_view ConnectionClosed = " The connection is closed: log in again for the next command.";
constexpr char LoginStopped[] = "The login was stopped.";

/// Says which lines of a listing are not shown, if any.
std::string LeftOutText(size_t lines)
{
    // Each text starts with a space because it is appended directly to "Directory List Complete.".
    if (lines == 0)
        return {};
    const std::string longest = std::to_string(TLineReader::LongestLine / 1024) + " KB";
    if (lines == 1)
        return " One line of the listing was longer than " + longest + ", and is left out.";
    return " " + std::to_string(lines) + " lines of the listing were longer than " + longest +
           ", and are left out.";
}

} // namespace

void TRemoteDialog::LoginButtonClick()
{
    // Must exist before LogIn, since Client() dereferences it. If LogIn throws, hangUp drops it
    // again, so that a failed login leaves no connection behind an Idle dialog.
    FConnection = std::make_unique<TConnection>();
    QScopeGuard hangUp([this] { FConnection.reset(); });
    Client().SetFtpStatusTarget({
        .report = [this](TFtpReport report) { SendMessage(this, WM_FTPSTATUS, static_cast<WPARAM>(report)); },
        .showError = [this](std::string_view text) { ShowError(this, text); },
    });
    LogIn();
    hangUp.dismiss();
    // Each WhileBusy in LogIn puts back the Idle state it found, so the change to LoggedIn has to
    // be made here, before the first listing.
    SetButtonState(TButtonState::LoggedIn);
    DirButtonClick();
}

/// Throws what the user is to be told.
void TRemoteDialog::LogIn()
{
    // The fields can be edited during the waits.
    const std::string host = TextOf(HostEdit);
    const std::string user = TextOf(UsernameEdit);
    const std::string password = TextOf(PasswordEdit);
    bool succeeded = false;

    // After Abort the status text is what was said before it, which is not why the login failed.
    const auto fail = [this](std::string why) {
        // An abort by the user is told in the status line and thrown as LoginStopped; other
        // failures throw the reason passed in.
        if (!Client().IsAbortedByUser())
            throw std::runtime_error(why);
        ShowFailure({});
        throw std::runtime_error(LoginStopped);
    };

    ShowStatus("Connecting to " + host + "...");
    WhileBusy([&] { succeeded = Client().Connect(host); });
    if (!succeeded)
        fail(ConnectionFailed);

    ShowStatus("Connected to " + host + ".");
    WhileBusy([&] { succeeded = Client().FtpLogin(user, password); });
    if (!succeeded)
        fail("Login failed: " + Client().GetFtpStatusText());
    ShowStatus("Logged in to " + host + ".");
}

void TRemoteDialog::LogoutButtonClick()
{
    // The answer to QUIT changes only the message: the connection is dropped below in either case.
    WhileBusy(
        [this] { ShowStatus(Client().FtpQuit() ? "Connection Closed." : "Error Closing Connection."); });
    // WhileBusy may have restored LoggedIn. Idle comes before the reset, because FormClose calls
    // Client() whenever the state is LoggedIn.
    SetButtonState(TButtonState::Idle);
    FConnection.reset();
}

void TRemoteDialog::DirButtonClick()
{
    ListDirectory(RemoteDirEdit->Name());
}

void TRemoteDialog::CWDButtonClick()
{
    if (const auto directory = InputQuery(this, "Change Working Directory", "Enter directory name:"))
        ListDirectory(*directory);
}

void TRemoteDialog::CDUPButtonClick()
{
    // The step up happens on the server, so the listing that follows is given no directory name.
    WhileBusy([this] { Client().ChangeToParentDirectory(); });
    ShowStatus(Client().GetFtpStatusText());
    ListDirectory({});
}

void TRemoteDialog::DirListBoxDblClick()
{
    // The list still takes double clicks when the buttons are disabled. When Idle there may be no
    // client to call, and when Busy a second command would start inside the first.
    if (FButtonState != TButtonState::LoggedIn)
        return;
    const std::string line = DirListBox->SelectedLine();
    if (const std::string directory = ListingDirName(line); !directory.empty())
        ListDirectory(directory);
    else
        FileDblClick(ListingFileName(line));
}

void TRemoteDialog::AbortButtonClick()
{
    // Runs while WhileBusy is still waiting further up the stack. The button is enabled only when
    // Busy, so there is a connection to abort.
    Client().FtpAbort();
    ShowStatus(ConnectionAborted);
}

void TRemoteDialog::ListDirectory(const std::string& directory)
{
    FPassive = PASVCheck->isChecked();
    // Emptied before the wait, so that lines of the previous directory cannot be taken for the new
    // one.
    DirListBox->SetLines({});
    TStrings lines;
    WhileBusy([&] {
        if (Client().FtpList(directory, lines, FPassive))
            ShowStatus("Directory List Complete." + LeftOutText(Client().LinesLeftOut()));
        else
            ShowFailure("Directory List Failed: ");
    });
    DirListBox->SetLines(std::move(lines));
}

std::optional<std::string> TRemoteDialog::RunTransfer(const TTransfer& transfer)
{
    FPassive = PASVCheck->isChecked();
    std::optional<TByteCount> size;
    // An empty optional means failure, while a size of 0 is a success: an empty file is announced
    // as "0 bytes transferred".
    WhileBusy([&] { size = transfer(Client(), {.binary = BinaryCheck->isChecked(), .passive = FPassive}); });
    // The mode is asked of the client, as the check box may have been changed during the wait.
    if (size)
        return "File Transfer Successful: " + std::to_string(*size) + " bytes transferred in " +
               (Client().WasBinary() ? "binary" : "ASCII") + " mode.";
    ShowFailure("Status: ");
    return std::nullopt;
}

void TRemoteDialog::FtpStatusMessage(TFtpReport report)
{
    // For a Directory report the status text is itself the directory name, and SetName keeps its
    // bytes for later commands.
    if (report == TFtpReport::Status)
        ShowStatus("Status: " + Client().GetFtpStatusText());
    else if (report == TFtpReport::Directory)
        RemoteDirEdit->SetName(Client().GetFtpStatusText());
}

void TRemoteDialog::ShowFailure(std::string_view prefix)
{
    // Tested first, as the last server reply does not explain a stop by the user. The prefix is
    // dropped here, which is why LogIn can pass an empty one.
    if (Client().IsAbortedByUser())
        ShowStatus(std::string(ConnectionAborted).append(ConnectionClosed));
    else if (Client().IsAborted())
        ShowStatus(std::string(prefix) + Client().GetFtpStatusText() + std::string(ConnectionClosed));
    else
        ShowStatus(std::string(prefix) + Client().GetFtpStatusText());
}
