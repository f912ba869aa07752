/*
 * Shows the given lines, unwrapped and in a source font, above a single OK button.
 */
#include "app/designers/TablePreview.h"

#include "platform/desktop/Fonts.h"

TTablePreview::TTablePreview(QWidget* owner, const QString& caption, const TStrings& lines)
    : TDialog(owner, "TablePreview", caption)
{
    Memo1->setFont(SourceFont(12));
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Without the editable flag, text can be selected and copied but not changed.
    Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    SetLines(Memo1, lines);
    setLayout(Column({Memo1, Buttons({.ok = "OkButton"})}));
    SetClientSize(640, 360);
}
