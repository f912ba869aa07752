#pragma once

#include "editlib/Zelkaru.h"
#include "platform/desktop/Dialog.h"

enum class TFindDialogKind { Find, Replace };

/// What an edit window remembers of its last search. The texts are in the document's code page.
struct TFindData {
    unsigned flags = FR_DOWN | FR_MATCHCASE;
    std::string findText;
    std::string replaceText;
};

/// The modeless Find or Replace dialog. It only sends commdlg_FindReplace to the edit window that owns it.
class TFindReplaceDialog : public TDialog {
    Q_OBJECT

public:
    TFindReplaceDialog(HWND editWindow, TFindDialogKind kind, const TFindData& data);

    TFindDialogKind Kind() const { return FKind; }
    /// The texts and options as they stand, with a flag that says what to do with them.
    TFindData Data(unsigned action) const;
    void BringToFront();

    void reject() override;

private:
    void Notify(unsigned action);

    TFindDialogKind FKind;

    QLineEdit* const FindEdit = NewEdit("FindEdit");
    QLineEdit* const ReplaceEdit = NewEdit("ReplaceEdit");
    QCheckBox* const WholeWordCheck = NewCheckBox("WholeWordCheck", "Match &whole word only");
    QCheckBox* const MatchCaseCheck = NewCheckBox("MatchCaseCheck", "Match &case");
    QRadioButton* const UpRadio = NewRadioButton("UpRadio", "&Up");
    QRadioButton* const DownRadio = NewRadioButton("DownRadio", "&Down");
    QPushButton* const FindNextButton = NewButton("FindNextButton", "&Find Next");
    QPushButton* const ReplaceButton = NewButton("ReplaceButton", "&Replace");
    QPushButton* const ReplaceAllButton = NewButton("ReplaceAllButton", "Replace &All");
    QPushButton* const CancelButton = NewButton("CancelButton", "Cancel");
};
