/*
 * Lays out the choices; saving needs no query of its own, as the file is on disk before the
 * question appears.
 */
#include "remote/dialogs/RemoteFileAskDlg.h"

TRemoteFileAskDlg::TRemoteFileAskDlg(QWidget* owner) : TDialog(owner, "RemoteFileAskDlg", "Remote File")
{
    setLayout(Column({
        NewLabel("What do you want to do with this file?"),
        SaveRadio,
        EditorRadio,
        ImageRadio,
        Stretch,
        Buttons({.ok = "OKButton", .cancel = "CancelButton"}),
    }));
    SetClientSize(266, 152);
}
