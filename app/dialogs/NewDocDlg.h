#pragma once

#include "app/html/NewDocument.h"
#include "platform/desktop/Dialog.h"

/// Asks what the skeleton of a new document is to hold.
class TNewDocDlg : public TDialog {
    Q_OBJECT

public:
    explicit TNewDocDlg(QWidget* owner);

    /// The answers, with the user's name and today's date.
    TNewDocument Options() const;

private:
    QCheckBox* const HTMLCheckBox = NewCheckBox("HTMLCheckBox", "<HTML> </HTML>", true);
    QCheckBox* const BODYCheckBox = NewCheckBox("BODYCheckBox", "<BODY> </BODY>", true);
    QCheckBox* const HEADCheckBox = NewCheckBox("HEADCheckBox", "<HEAD> </HEAD>", true);
    QCheckBox* const AuthorCheckBox = NewCheckBox("AuthorCheckBox", "Author's Name and Date", true);
    QLineEdit* const TitleEdit = NewEdit("TitleEdit");
    QLineEdit* const URLEdit = NewEdit("URLEdit");
    QPlainTextEdit* const CommentMemo = NewMemo("CommentMemo");
};
