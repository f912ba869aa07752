// The edit window's find and replace.

#include "editlib/text/Search.h"
#include "editlib/window/SharedSettings.h"
#include "editlib/window/SuperEdit.h"

#include <QApplication>

void TSuperEdit::EvFindNext()
{
    // The search comes from the open dialog; without one nothing happens, even if an earlier
    // search left its data in FFindData.
    if (!FFindDialog)
        return;
    FFindData = FFindDialog->Data(FR_FINDNEXT);
    DoSearch();
}

void TSuperEdit::EvDoSearch(const FINDREPLACE& request)
{
    FFindData = {request.Flags, request.lpstrFindWhat ? request.lpstrFindWhat : "",
                 request.lpstrReplaceWith ? request.lpstrReplaceWith : ""};
    DoSearch();
}

bool TSuperEdit::EvFindNotification(const FINDREPLACE& request)
{
    EvDoSearch(request);
    return false;
}

bool TSuperEdit::OpenFindDialog(TFindDialogKind kind)
{
    SharedSettings().findHitCount = 0;
    // A dialog of the same kind is only raised, and the answer is false. One of the other kind
    // gives way to a new one, which is given the data of the last search.
    const bool isNew = !FFindDialog || FFindDialog->Kind() != kind;
    if (isNew) {
        if (FFindDialog)
            FFindDialog->reject();
        FFindDialog = new TFindReplaceDialog(this, kind, FFindData);
    }
    FFindDialog->BringToFront();
    return isNew;
}

void TSuperEdit::DoSearch()
{
    const unsigned flags = FFindData.flags;
    const TSearch search{.text = ToDocument(FFindData.findText),
                         .matchCase = (flags & FR_MATCHCASE) != 0,
                         .wholeWord = (flags & FR_WHOLEWORD) != 0};
    // One call does one thing, and closing wins over the other flags. The pointer is cleared at
    // once, while deleteLater() lets the dialog finish its own code if the call came from it.
    if (flags & FR_DIALOGTERM) {
        if (FFindDialog)
            std::exchange(FFindDialog, nullptr)->deleteLater();
    } else if (flags & FR_FINDNEXT) {
        const bool downward = flags & FR_DOWN;
        const TSearchResult result = SearchText(Editor(), search, downward);
        ShowChanges();
        if (result == TSearchResult::Found) {
            // Upward hits do not count, as an upward failure only beeps and needs no wording.
            SharedSettings().findHitCount += downward ? 1 : 0;
            ScrollToCaret();
        } else if (result == TSearchResult::NotFound) {
            downward ? ShowSearchFailure() : QApplication::beep();
        }
    } else if (flags & FR_REPLACE) {
        ReplaceSelection(Editor(), ToDocument(FFindData.replaceText));
        Report(WMR_TEXTCHANGED, 0, 0);
        ScrollToCaret();
    } else if (flags & FR_REPLACEALL) {
        // The box at the end appears even after success: from a count of 0, three replacements
        // give "No more occurrences of", and none give "Cannot find".
        SharedSettings().findHitCount += ReplaceAll(Editor(), search, ToDocument(FFindData.replaceText));
        Report(WMR_TEXTCHANGED, 0, 0);
        ScrollToCaret();
        ShowSearchFailure();
    }
}

void TSuperEdit::ShowSearchFailure()
{
    QApplication::beep();
    const std::string wording = SharedSettings().findHitCount > 0 ? "No more occurrences of" : "Cannot find";
    ShowBox({wording + " \"" + FFindData.findText + '"', "Find", TBoxIcon::Warning});
}
