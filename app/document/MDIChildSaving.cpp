// How a document window saves, and asks before it closes.

#include "app/document/MDIChild.h"
#include "platform/desktop/FileDialogs.h"
#include "platform/desktop/MessageBoxes.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

constexpr std::string_view SaveFilter = "HTML files (*.htm)|*.htm|HTML 3 files (*.ht3)|*.ht3|"
                                        "Text files (*.txt)|*.txt|Vornik Template|*.htt|All files (*.*)|*.*";

} // namespace

bool TMDIChild::Save()
{
    if (HasChangedElsewhere(FPath) && !MayOverwriteChanges(FPath))
        return false;
    if (!Send(EDITDLL_FILESAVE))
        return SaveAs();
    FFileStamp = FileStamp(FPath);
    UpdateStatus();
    return true;
}

bool TMDIChild::SaveAs()
{
    const std::optional<TPath> path = ChooseFileToSave(
        this,
        {.filter = SaveFilter, .fileName = FPath.filename(), .defaultExtension = "HTM", .helpContext = 7});
    if (!path || !(HasChangedElsewhere(*path) ? MayOverwriteChanges(*path) : MayOverwrite(this, *path)))
        return false;

    if (!SaveUnderName(*path)) {
        SendText(EDITDLL_SetFileName, FPath);
        ShowError(this, TFileError::Writing(*path).what());
        return false;
    }
    FPath = *path;
    FFileStamp = FileStamp(FPath);
    SetCaption(path->string());
    UpdateStatus();
    return true;
}

void TMDIChild::SaveCopy(const TPath& path)
{
    const bool wasModified = IsModified();
    const bool isWritten = SaveUnderName(path);
    SendText(EDITDLL_SetFileName, FPath);
    if (!isWritten)
        throw TFileError::Writing(path);
    Send(EDITDLL_SetDirtyFlag, wasModified);
}

bool TMDIChild::FormCloseQuery()
{
    if (!IsModified())
        return true;
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
        frame->mdiArea()->setActiveSubWindow(frame);
    const TBoxAnswer answer = ShowMessageBox(this, {'"' + FCaption + "\" has changed.  Save this file?",
                                                    "Warning", TBoxIcon::Warning, TBoxButtons::YesNoCancel});
    return answer == TBoxAnswer::Yes ? Save() : answer == TBoxAnswer::No;
}

bool TMDIChild::SaveUnderName(const TPath& path)
{
    SendText(EDITDLL_SetFileName, path);
    return Send(EDITDLL_FILESAVE) != 0;
}

bool TMDIChild::HasChangedElsewhere(const TPath& path) const
{
    // A file that has gone holds nothing that a save could destroy.
    const std::optional<TFileStamp> now = FileStamp(path);
    return now && now != FFileStamp && IsSameFile(path, FPath);
}

bool TMDIChild::MayOverwriteChanges(const TPath& path)
{
    return ShowMessageBox(this, {.text = path.string() + " has changed since it was opened.  Overwrite it?",
                                 .caption = "Warning",
                                 .icon = TBoxIcon::Warning,
                                 .buttons = TBoxButtons::YesNo,
                                 .defaultsToNo = true}) == TBoxAnswer::Yes;
}
