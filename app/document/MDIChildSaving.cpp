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
    if (std::string failure; !WriteFile(FPath, failure)) {
        // Before another name is asked for, or the user would learn why only after choosing the same one.
        if (!failure.empty())
            ShowError(this, failure);
        return SaveAs();
    }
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

    if (std::string failure; !SaveUnderName(*path, failure)) {
        SendText(EDITDLL_SetFileName, FPath);
        if (!failure.empty())
            ShowError(this, failure);
        return false;
    }
    FPath = *path;
    FFileStamp = FileStamp(FPath);
    SetCaption(path->string());
    UpdateStatus();
    return true;
}

bool TMDIChild::SaveCopy(const TPath& path)
{
    const bool wasModified = IsModified();
    std::string failure;
    const bool isWritten = SaveUnderName(path, failure);
    SendText(EDITDLL_SetFileName, FPath);
    if (!failure.empty())
        throw TFileError::Worded(failure);
    if (isWritten)
        Send(EDITDLL_SetDirtyFlag, wasModified);
    return isWritten;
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

bool TMDIChild::WriteFile(const TPath& path, std::string& failure)
{
    if (Send(EDITDLL_FILESAVE, 0, reinterpret_cast<LPARAM>(&failure)))
        return true;
    // A failed write in place puts the old bytes back, which gives the file a new time. That is no change
    // made elsewhere, and the next save must not say so.
    if (!failure.empty() && FFileStamp && IsSameFile(path, FPath))
        FFileStamp = FileStamp(FPath);
    return false;
}

bool TMDIChild::SaveUnderName(const TPath& path, std::string& failure)
{
    SendText(EDITDLL_SetFileName, path);
    return WriteFile(path, failure);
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
