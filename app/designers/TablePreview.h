#pragma once

#include "platform/desktop/Dialog.h"

/// Shows the HTML that a designer would write.
class TTablePreview : public TDialog {
    Q_OBJECT

public:
    TTablePreview(QWidget* owner, const QString& caption, const TStrings& lines);

private:
    QPlainTextEdit* const Memo1 = NewMemo("Memo1");
};
