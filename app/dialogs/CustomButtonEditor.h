#pragma once

#include "platform/desktop/Dialog.h"

/// Edits the caption and the two texts of a custom button, and saves them on OK.
class TCustomButtonEditor : public TDialog {
    Q_OBJECT

public:
    TCustomButtonEditor(QWidget* owner, int number, const std::string& caption);

    std::string Caption() const { return TextOf(CaptionEdit); }

private:
    bool Confirm() override;

    int FNumber;

    QLineEdit* const CaptionEdit = NewEdit("CaptionEdit");
    QPlainTextEdit* const Memo = NewMemo("Memo");
    QPlainTextEdit* const Memo2 = NewMemo("Memo2");
};
