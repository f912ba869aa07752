// The edit window's requests about its file.

#include "editlib/text/DocumentFile.h"
#include "editlib/window/SuperEdit.h"
#include "platform/desktop/FileDialogs.h"

#include <QScopeGuard>

bool TSuperEdit::EvOpenFile(std::string_view path)
{
    FFileName = path;
    viewport()->setCursor(Qt::WaitCursor);
    const TReadResult result =
        LoadFile(Editor(), FFileName, std::bind_front(&TSuperEdit::ReportReadCount, this));
    // Kept as an absolute path, so that it names the same file after a change of the current
    // directory. A complete read clears it.
    FPartlyReadFile = result.leftUnread ? absolute(FFileName) : TPath();
    // Nothing may ever be saved over a file of which nothing could be read.
    if (result.tookNothing)
        FFileName.clear();
    // Both names are settled by now, because a box shown in here may let other requests in, such
    // as a save.
    FinishReading(result, path);
    ReportCaret();
    return !result.tookNothing;
}

void TSuperEdit::EvInsertFile(std::string_view path)
{
    viewport()->setCursor(Qt::WaitCursor);
    FinishReading(InsertFile(Editor(), path, std::bind_front(&TSuperEdit::ReportReadCount, this)), path);
}

bool TSuperEdit::EvSetDirtyFlag(WPARAM dirty)
{
    Editor().Document().SetDirty(dirty != 0);
    return dirty != 0;
}

bool TSuperEdit::EvFileSave(std::string* failure)
{
    // The failure text is written only for a file error. When there is no file name or the user
    // declines, the answer is false and the text stays as it was.
    try {
        return SaveUnderFileName();
    } catch (const TFileError& error) {
        if (failure)
            *failure = error.what(); // the host decides whether and how to say it
        return false;
    }
}

// Choosing the partly read file again still brings up the question in SaveUnderFileName(), after
// the dialog's own overwrite prompt.
void TSuperEdit::EvFileSaveAs()
{
    const auto path = ChooseFileToSave(this, {.filter = "All Files (*.*)|*.*|", .overwritePrompt = true});
    if (!path)
        return;
    const TPath oldName = std::exchange(FFileName, *path);
    // The old name stays unless the file was written under the new one, also when writing throws.
    auto restore = qScopeGuard([&] { FFileName = oldName; });
    if (SaveUnderFileName())
        restore.dismiss();
}

bool TSuperEdit::SaveUnderFileName()
{
    if (FFileName.empty())
        return false;

    const bool losesUnreadPart = IsSameFile(FFileName, FPartlyReadFile);
    const TMessageBox question{"Only a part of " + FFileName.string() +
                                   " was read.  Saving will lose the rest of the file.  Save anyway?",
                               "Warning", TBoxIcon::Warning, TBoxButtons::YesNo, true};
    if (losesUnreadPart && ShowBox(question) != TBoxAnswer::Yes)
        return false;

    // Throws on failure, which skips the lines below, so the mark on a partly read file survives a
    // failed save.
    SaveFile(Editor(), FFileName);
    ShowChanges(); // a page that has come to declare UTF-8 has just become one
    // Saving elsewhere leaves the mark: the file on disk still has its unread part.
    if (losesUnreadPart)
        FPartlyReadFile.clear();
    return true;
}

void TSuperEdit::EvFileClose()
{
    // Set first, so that event() ignores any request that arrives while the dialog is destroyed.
    // The window is only hidden here, not freed.
    FIsClosed = true;
    delete FFindDialog;
    hide();
}

void TSuperEdit::ReportReadCount(int count)
{
    Report(WMR_UPDATEREADCOUNT, count, 0);
}

void TSuperEdit::FinishReading(const TReadResult& result, std::string_view path)
{
    // The wait cursor goes and the text read so far appears before any box waits for the user.
    viewport()->setCursor(Qt::IBeamCursor);
    ShowChanges();
    if (result.status == TReadStatus::TooBig)
        ShowBox({"File is too big.", "Error", TBoxIcon::Error});
    else if (result.status == TReadStatus::Failed && !result.failure.empty())
        ShowBox({result.failure, "Error", TBoxIcon::Error});
    else if (result.status == TReadStatus::Failed)
        ShowBox({"Error Reading File.", "Error", TBoxIcon::Error});
    else if (result.status == TReadStatus::Refused)
        ShowBox({std::string(path) + " is a " + std::string(result.unicodeForm) +
                     " file.  Vornik Pro edits UTF-8 and Windows-1252 files only.",
                 "Error", TBoxIcon::Error});
}
