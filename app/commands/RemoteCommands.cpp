/*
 * Runs the commands that open and save files over the network. Each first makes sure that Winsock
 * is there, and MayTransfer tells the user when it is not, so callers just return. Dialogs do the
 * FTP work, while a URL is fetched here into a local file that is then opened like any other.
 */
#include "app/commands/RemoteCommands.h"

#include "app/dialogs/OpenURL.h"
#include "app/mainwindow/MainForm.h"
#include "app/settings/Options.h"
#include "platform/desktop/FileDialogs.h"
#include "platform/desktop/MessageBoxes.h"
#include "platform/desktop/Strings.h"
#include "platform/sockets/Winsock.h"
#include "remote/dialogs/FTPPutDlg.h"
#include "remote/dialogs/HttpGetUrl.h"
#include "remote/dialogs/OpenRemoteDlg.h"

#include <QScopeGuard>

namespace {

/// Says why not, when it answers false.
bool MayTransfer(TMainForm& form)
{
    if (WinsockAvailable())
        return true;
    ShowInformation(&form,
                    "Vornik Pro is unable to find a WINSOCK.DLL. You must have a WINSOCK.DLL installed on "
                    "your system to use the File Transfer feature.");
    return false;
}

} // namespace

void OpenURL1Click(TMainForm& form)
{
    // Checked before any dialog opens, so the user does not fill in a URL and a file name only to
    // be refused.
    if (IsFetchingUrl()) {
        ShowInformation(&form, StillFetchingMessage);
        return;
    }
    if (!MayTransfer(form))
        return;
    TOpenURL dialog(&form);
    if (!dialog.ShowModal())
        return;
    const std::optional<TPath> path = ChooseFileToSave(
        &form,
        {.title = "Save As", .filter = DocumentFilter, .defaultExtension = "HTM", .overwritePrompt = true});
    if (!path)
        return;

    const TMDIChild::TBusyCursor busy(form.ActiveDocument());
    form.setCursor(Qt::WaitCursor);
    // Restores the cursor on every way out, including an exception from the fetch.
    const QScopeGuard usualCursor([&form] { form.unsetCursor(); });
    const auto showStatus = [&form](std::string_view text) { form.Status().DisplayHint(ToQString(text)); };
    // Only a result above zero opens the file; otherwise no window appears.
    if (HttpGetUrl(&form, dialog.Url(), *path, showStatus) > 0)
        form.OpenInNewWindow(*path);
}

void OpenRemote1Click(TMainForm& form)
{
    // The bound pointer to the form stays valid because the dialog is a temporary that is gone
    // when this statement ends.
    if (MayTransfer(form))
        TOpenRemoteDlg(&form, std::bind_front(&TMainForm::OpenInNewWindow, &form)).ShowModal();
}

void SaveAsRemote1Click(TMainForm& form)
{
    if (!MayTransfer(form))
        return;
    TMDIChild* document = form.ActiveDocument();
    // A document is saved first, and a failed or cancelled save stops the command, because the
    // dialog gets a path and not the text. Without a document it opens with an empty path.
    if (!document || document->Save())
        TFTPPutDlg(&form, document ? document->Path() : TPath(), Options().ForceHTMLExt).ShowModal();
}
