// The edit window's requests about the selection and the clipboard.

#include "editlib/window/SuperEdit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace {

/// The limit counts up to the end of the last whole line in the middle, and two characters for a line end.
bool IsTooLargeToCopy(const TDocument& document, const TTextPos& first, const TTextPos& last)
{
    constexpr size_t copyLimit = 16383;
    const size_t lineEnds = last.Line() - first.Line();
    return lineEnds >= 2 && (document.At(last.Line(), 0) - first) + lineEnds >= copyLimit;
}

} // namespace

bool TSuperEdit::EvCut()
{
    return !Editor().Selection().IsEmpty() && CopyToClipboard() && EvDelete();
}

bool TSuperEdit::EvCopy()
{
    if (Editor().Selection().IsEmpty())
        return false;
    CopyToClipboard();
    ReportCaret();
    return true;
}

bool TSuperEdit::EvPaste()
{
    const QMimeData* contents = QGuiApplication::clipboard()->mimeData();
    if (!contents || !contents->hasText())
        return false;
    // A program that has offered a text and then fails to hand it over leaves us with none.
    const QString text = contents->text();
    if (text.isNull()) {
        ShowBox({"Cannot retrieve clipboard data", "Error", TBoxIcon::Warning});
        return false;
    }
    EvInsert(text.toStdString());
    return true;
}

bool TSuperEdit::EvDelete()
{
    if (Editor().Selection().IsEmpty())
        return false;
    Editor().DeleteSelection();
    ScrollToCaret();
    return true;
}

void TSuperEdit::EvClear()
{
    Editor().SelectAll();
    Editor().DeleteSelection();
    ScrollToCaret();
}

void TSuperEdit::EvSelectAll()
{
    Editor().SelectAll();
    ShowChanges();
}

bool TSuperEdit::CopyToClipboard()
{
    TEditor& editor = Editor();
    const TTextPos first = editor.Selection().First();
    const TTextPos last = editor.Selection().Last();
    editor.Select({first, last}, editor.Caret());
    if (IsTooLargeToCopy(editor.Document(), first, last)) {
        ShowBox({"Text is too large for the clipboard", "Error", TBoxIcon::Error});
        return false;
    }
    QGuiApplication::clipboard()->setText(QString::fromStdString(FromDocument(editor.SelectedText())));
    return true;
}
