/*
 * Shows one form for finding and for replacing, filled from a TFindData, and turns its buttons
 * into messages to the edit window. A button passes an action flag to Notify, which has Data read
 * the controls and sends the result as a FINDREPLACE. The searching itself is left to the edit
 * window.
 */
#include "editlib/window/FindReplaceDialog.h"

#include "platform/desktop/ScreenFit.h"
#include "platform/desktop/Strings.h"

namespace {

constexpr qsizetype LongestText = 80;

} // namespace

TFindReplaceDialog::TFindReplaceDialog(HWND editWindow, TFindDialogKind kind, const TFindData& data)
    : TDialog(editWindow, kind == TFindDialogKind::Find ? "FindDialog" : "ReplaceDialog",
              kind == TFindDialogKind::Find ? "Find" : "Replace"),
      FKind(kind)
{
    // Both kinds have all the controls, so that each hands on what only the other one shows.
    QGroupBox* direction = Group("Direction", Row({UpRadio, DownRadio}));
    QFormLayout* fields = Form({{"Fi&nd what:", FindEdit}, {"Re&place with:", ReplaceEdit}});
    setLayout(Row({
        Column({fields, Row({Column({WholeWordCheck, MatchCaseCheck}), Stretch, direction}), Stretch}),
        Column({FindNextButton, ReplaceButton, ReplaceAllButton, CancelButton, Stretch}),
    }));
    const bool replaces = kind == TFindDialogKind::Replace;
    fields->setRowVisible(ReplaceEdit, replaces);
    ReplaceButton->setVisible(replaces);
    ReplaceAllButton->setVisible(replaces);
    direction->setVisible(!replaces);
    SetClientSize(460, 0);
    FixBorder();

    for (const auto& [edit, text] :
         {std::pair(FindEdit, &data.findText), std::pair(ReplaceEdit, &data.replaceText)}) {
        // The limit is set before the text, or a long remembered text could be cut: one of 120
        // characters raises the limit from 80 to 120. Counted in UCS-4, a surrogate pair is one
        // character.
        LimitCharacters(edit, std::max(LongestText, ToQString(*text).toUcs4().size()));
        edit->setText(ToQString(*text));
    }
    WholeWordCheck->setChecked(data.flags & FR_WHOLEWORD);
    MatchCaseCheck->setChecked(data.flags & FR_MATCHCASE);
    (data.flags & FR_DOWN ? DownRadio : UpRadio)->setChecked(true);

    FindNextButton->setDefault(true);
    OnClick(FindNextButton, [this] { Notify(FR_FINDNEXT); });
    OnClick(ReplaceButton, [this] { Notify(FR_REPLACE); });
    OnClick(ReplaceAllButton, [this] { Notify(FR_REPLACEALL); });
    OnClick(CancelButton, [this] { reject(); });
}

// Hidden controls are read too, so a Replace dialog gives back the direction it was opened with.
// Up has no flag of its own: it is the absence of FR_DOWN.
TFindData TFindReplaceDialog::Data(unsigned action) const
{
    const auto flagOf = [](const QAbstractButton* option, unsigned flag) {
        return option->isChecked() ? flag : 0;
    };
    return {action | flagOf(DownRadio, FR_DOWN) | flagOf(WholeWordCheck, FR_WHOLEWORD) |
                flagOf(MatchCaseCheck, FR_MATCHCASE),
            TextOf(FindEdit), TextOf(ReplaceEdit)};
}

void TFindReplaceDialog::BringToFront()
{
    if (!isVisible())
        FitOnScreen(*this); // which a modal dialog's wait does
    showNormal();
    raise();
    activateWindow();
    // With the old text selected, typing replaces it at once.
    FindEdit->setFocus();
    FindEdit->selectAll();
}

void TFindReplaceDialog::reject()
{
    TDialog::reject();
    Notify(FR_DIALOGTERM);
}

void TFindReplaceDialog::Notify(unsigned action)
{
    const TFindData data = Data(action);
    // The request only points into data, which must live until SendMessage returns. A receiver
    // that wants to keep the texts has to copy them during the call.
    const FINDREPLACE request{data.flags, data.findText.c_str(), data.replaceText.c_str()};
    SendMessage(parentWidget(), commdlg_FindReplace, 0, reinterpret_cast<LPARAM>(&request));
}
