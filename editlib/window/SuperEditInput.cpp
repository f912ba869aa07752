// The edit window's keys and mouse.

#include "editlib/window/SuperEdit.h"
#include "platform/base/CodePage.h"

#include <QMouseEvent>
#include <QScrollBar>

namespace {

/// Where a movement key takes the caret; nothing for any other key.
std::optional<TTextPos> MovedByKey(TTextPos caret, WPARAM key, bool withCtrl, int linesOnPage)
{
    switch (key) {
    case Qt::Key_Left: withCtrl ? caret.PrevWord() : void(--caret); break;
    case Qt::Key_Right: withCtrl ? caret.NextWord() : void(++caret); break;
    case Qt::Key_Up: caret.MoveLines(-1); break;
    case Qt::Key_Down: caret.MoveLines(1); break;
    case Qt::Key_PageUp: caret.MoveLines(-linesOnPage); break;
    case Qt::Key_PageDown: caret.MoveLines(linesOnPage); break;
    case Qt::Key_Home: caret.Home(withCtrl); break;
    case Qt::Key_End: caret.End(withCtrl); break;
    default: return std::nullopt;
    }
    return caret;
}

/// What is no character, such as half of a surrogate pair, goes in as the replacement character.
std::string Utf8OfTyped(char32_t character)
{
    const bool isCharacter = character <= 0x10FFFF && (character < 0xD800 || character > 0xDFFF);
    return Utf8Of(isCharacter ? character : U'\uFFFD');
}

/// By how many units to scroll while the pointer is dragged outside: the further, the faster.
int DragScrollUnits(int pointer, int extent, int unit)
{
    if (pointer < 0)
        return pointer / unit - 1;
    return pointer < extent ? 0 : (pointer - extent) / unit + 1;
}

} // namespace

void TSuperEdit::EvKeyDown(WPARAM key, Qt::KeyboardModifiers modifiers)
{
    TEditor& editor = Editor();
    if (const auto moved = MovedByKey(editor.Caret(), key, modifiers & Qt::ControlModifier, LinesOnPage())) {
        if (modifiers & Qt::ShiftModifier)
            editor.ExtendSelection(*moved);
        else
            editor.SetCaret(*moved);
    } else if (key == Qt::Key_Backspace) {
        if (!editor.Backspace())
            return; // at the start of the text: nothing at all, not even a caret report
    } else if (key == Qt::Key_Delete) {
        editor.DeleteSelection();
    } else if (key == Qt::Key_Insert) {
        editor.ToggleOverwrite();
    } else {
        return;
    }
    ScrollToCaret();
}

std::string TSuperEdit::TypedCharacter(char32_t character) const
{
    // A Windows-1252 document takes any number as it always has, as its byte or as "&#N;".
    if (Editor().Document().CodePage() == TCodePage::Windows1252)
        return EncodeCharacter(character);
    return Utf8OfTyped(character);
}

void TSuperEdit::EvChar(WPARAM character, Qt::KeyboardModifiers modifiers)
{
    constexpr WPARAM escape = 27;
    if (character <= escape && character != '\t' && character != '\r')
        return;
    if (modifiers.testFlags(Qt::ControlModifier | Qt::ShiftModifier))
        Editor().SetCaret(Editor().Caret()); // a slip of the fingers while selecting words deletes nothing
    Editor().InsertChar(character == '\r' ? "\n" : TypedCharacter(static_cast<char32_t>(character)));
    ScrollToCaret();
}

void TSuperEdit::EvMouse(const QMouseEvent& event)
{
    FDragPoint = event.position().toPoint();
    const bool isPress = event.type() == QEvent::MouseButtonPress;
    const bool isDoubleClick = event.type() == QEvent::MouseButtonDblClick;

    if (event.button() == Qt::RightButton && (isPress || isDoubleClick)) {
        Report(WM_RBUTTONDOWN, event.modifiers().toInt(), MakeLParam(FDragPoint.x(), FDragPoint.y()));
    } else if (event.button() == Qt::LeftButton && isPress) {
        FDragAnchor =
            event.modifiers() & Qt::ShiftModifier ? Editor().Selection().start : PointToPos(FDragPoint);
        FDragScrollTimer.start();
        ExtendDrag();
    } else if (event.button() == Qt::LeftButton && isDoubleClick) {
        FDragAnchor.reset();
        Editor().SetCaret(PointToPos(FDragPoint));
        Editor().SelectWordAtCaret();
        ShowChanges();
    } else if (FDragAnchor && event.buttons() & Qt::LeftButton) {
        ExtendDrag();
    } else if (FDragAnchor) {
        EndDrag();
    }
}

void TSuperEdit::ExtendDrag()
{
    FDragAnchor->Clamp(); // keys still work during a drag
    Editor().Select({*FDragAnchor, PointToPos(FDragPoint)}, Editor().Caret());
    ShowChanges();
}

void TSuperEdit::EndDrag()
{
    FDragAnchor->Clamp();
    const TSelection dragged{*FDragAnchor, PointToPos(FDragPoint)};
    FDragAnchor.reset();
    Editor().Select({dragged.First(), dragged.Last()}, dragged.end);
    ShowChanges();
    ReportCaret();
}

void TSuperEdit::ScrollTowardsPointer()
{
    if (!FDragAnchor) {
        FDragScrollTimer.stop();
        return;
    }
    if (viewport()->rect().contains(FDragPoint))
        return;
    QScrollBar* across = horizontalScrollBar();
    QScrollBar* down = verticalScrollBar();
    across->setValue(across->value() + DragScrollUnits(FDragPoint.x(), viewport()->width(), CharWidth()));
    down->setValue(down->value() + DragScrollUnits(FDragPoint.y(), viewport()->height(), LineHeight()));
    ExtendDrag();
}
