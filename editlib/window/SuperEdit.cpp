/*
 * Turns the host's messages and the user's mouse events into calls on the editor. event() takes a
 * message out of the event, Dispatch() looks its number up in a table, and the TResponse found
 * there unpacks the parameters and calls the handler. A handler that moves the caret or changes
 * the text usually ends with ScrollToCaret(), which tells the parent the new position. The parent
 * may free this window during such a report; Report() then throws TOwnerClosed, so the handler's
 * remaining lines do not run. Requests can nest, and FDispatchDepth counts how deep.
 */
#include "editlib/window/SuperEdit.h"

#include "editlib/window/SharedSettings.h"
#include "platform/desktop/Keyboard.h"
#include "platform/desktop/Modal.h"

#include <QMouseEvent>
#include <QScopeGuard>

#include <map>

namespace {

/// 20 points. The host soon chooses another font, but the width of a tab follows from this one.
constexpr int InitialFontPixels = 27;

/// A message's parameter in the form in which a handler takes it.
template <class T>
T Cracked(const TMessage& message)
{
    // The type decides the source: integers come from wParam and everything else from lParam, so
    // EvChar() gets its character from one and its modifiers from the other. The cast narrows:
    // wParam 65535 reaches EvLineChange() as -1, one line up. A null text arrives as an empty one,
    // a pointer arrives as it is, and a reference needs a valid address in lParam.
    if constexpr (std::is_integral_v<T>)
        return static_cast<T>(message.wParam);
    else if constexpr (std::is_same_v<T, Qt::KeyboardModifiers>)
        return T::fromInt(static_cast<int>(message.lParam));
    else if constexpr (std::is_same_v<T, std::string_view>)
        return message.lParam ? reinterpret_cast<const char*>(message.lParam) : "";
    else if constexpr (std::is_pointer_v<T>)
        return reinterpret_cast<T>(message.lParam);
    else
        return *reinterpret_cast<std::remove_reference_t<T>*>(message.lParam);
}

/// An entry of the response table. A handler that returns nothing answers 1.
struct TResponse {
    template <class TResult, class... TParameters>
    TResponse(TResult (TSuperEdit::*handler)(TParameters...))
        : respond([handler](TSuperEdit& window, [[maybe_unused]] const TMessage& message) -> LRESULT {
              if constexpr (std::is_void_v<TResult>) {
                  (window.*handler)(Cracked<TParameters>(message)...);
                  return 1;
              } else {
                  return (window.*handler)(Cracked<TParameters>(message)...);
              }
          })
    {
    }

    std::function<LRESULT(TSuperEdit&, const TMessage&)> respond;
};

bool IsMinimized(const QWidget* widget)
{
    // Climbs the parents, because a child widget does not count as minimized itself when its
    // top-level window is.
    return widget && (widget->isMinimized() || IsMinimized(widget->parentWidget()));
}

} // namespace

TSuperEdit::TSuperEdit(QWidget* parent)
    : TTextView(parent, std::make_shared<TEditor>(SharedSettings().wordWrap), SourceFont(InitialFontPixels))
{
    setObjectName("TSUPEREDIT");
    setAttribute(Qt::WA_InputMethodEnabled);
    // 25 ticks a second while the timer runs. A left press starts it, and ScrollTowardsPointer()
    // stops it at the first tick without a drag.
    FDragScrollTimer.setInterval(40);
    connect(&FDragScrollTimer, &QTimer::timeout, this, &TSuperEdit::ScrollTowardsPointer);
}

bool TSuperEdit::event(QEvent* event)
{
    if (TranslateKeyboardEvent(this, event))
        return true;
    TMessage* message = TMessage::From(event);
    if (!message)
        return TTextView::event(event);

    // Handlers hold references into the editor, which must outlive the window if the host frees it
    // midway.
    const auto editor = KeepEditorAlive();
    // After EvFileClose() a message is still consumed, but no handler runs and its result stays as
    // it came.
    if (!FIsClosed) {
        RunGuarded(this, [this, message] {
            ++FDispatchDepth;
            // The host may have freed this window when a request ends with TOwnerClosed.
            const auto leave = qScopeGuard([alive = QPointer(this)] {
                if (alive)
                    --alive->FDispatchDepth;
            });
            message->result = Dispatch(*message);
            FollowDeclaration();
        });
    }
    return true;
}

bool TSuperEdit::viewportEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        RunGuarded(this, [this, event] { EvMouse(*static_cast<QMouseEvent*>(event)); });
        event->accept();
        return true;
    default: return TTextView::viewportEvent(event);
    }
}

void TSuperEdit::resizeEvent(QResizeEvent* event)
{
    TTextView::resizeEvent(event);
    // The wrap column is shared, so the window resized last sets it. A viewport of 800 pixels with
    // characters 8 wide gives 100 - 2 = 98. A minimized window leaves the column alone.
    if (HasRealSize() && !IsMinimized(this))
        SharedSettings().wordWrap.column = viewport()->width() / CharWidth() - 2;
}

LRESULT TSuperEdit::Dispatch(const TMessage& message)
{
    // Built at the first call and shared by all edit windows, which is why respond takes the
    // window as an argument.
    static const std::map<unsigned, TResponse> responses = {
        {EDITDLL_LineChange, &TSuperEdit::EvLineChange},
        {EDITDLL_StripTags, &TSuperEdit::EvStripTags},
        {EDITDLL_IntelliTag, &TSuperEdit::EvIntelliTag},
        {EDITDLL_AutoP, &TSuperEdit::EvAutoP},
        {EDITDLL_DList, &TSuperEdit::EvDList},
        {EDITDLL_ConvertEntities, &TSuperEdit::EvConvertEntities},
        {EDITDLL_ConvertChars, &TSuperEdit::EvConvertChars},
        {EDITDLL_InsertFile, &TSuperEdit::EvInsertFile},
        {EDITDLL_BusyCursor, &TSuperEdit::EvBusyCursor},
        {EDITDLL_SetFont, &TSuperEdit::EvSetFont},
        {EDITDLL_MakeList, &TSuperEdit::EvMakeList},
        {EDITDLL_SetFileName, &TSuperEdit::EvSetFileName},
        {EDITDLL_SetDirtyFlag, &TSuperEdit::EvSetDirtyFlag},
        {EDITDLL_GetDirtyFlag, &TSuperEdit::EvGetDirtyFlag},
        {EDITDLL_OpenFile, &TSuperEdit::EvOpenFile},
        {EDITDLL_WrapTags, &TSuperEdit::EvWrapTags},
        {EDITDLL_Insert, &TSuperEdit::EvInsert},
        {EDITDLL_FILESAVE, &TSuperEdit::EvFileSave},
        {EDITDLL_FILESAVEAS, &TSuperEdit::EvFileSaveAs},
        {EDITDLL_FILECLOSE, &TSuperEdit::EvFileClose},
        {EDITDLL_FILESETDOSMODE, &TSuperEdit::EvSetDosMode},
        {EDITDLL_FILESETUNIXMODE, &TSuperEdit::EvSetUnixMode},
        {EDITDLL_EDITUNDO, &TSuperEdit::EvUndo},
        {EDITDLL_EDITCUT, &TSuperEdit::EvCut},
        {EDITDLL_EDITCOPY, &TSuperEdit::EvCopy},
        {EDITDLL_EDITPASTE, &TSuperEdit::EvPaste},
        {EDITDLL_EDITDELETE, &TSuperEdit::EvDelete},
        {EDITDLL_EDITCLEAR, &TSuperEdit::EvClear},
        {EDITDLL_EDITSELECTALL, &TSuperEdit::EvSelectAll},
        {EDITDLL_EDITFIND, &TSuperEdit::EvFind},
        {EDITDLL_EDITFINDNEXT, &TSuperEdit::EvFindNext},
        {EDITDLL_EDITREPLACE, &TSuperEdit::EvReplace},
        {EDITDLL_DOSEARCH, &TSuperEdit::EvDoSearch},
        {commdlg_FindReplace, &TSuperEdit::EvFindNotification},
        {WM_SETFOCUS, &TSuperEdit::EvSetFocus},
        {WM_KILLFOCUS, &TSuperEdit::EvKillFocus},
        {WM_KEYDOWN, &TSuperEdit::EvKeyDown},
        {WM_CHAR, &TSuperEdit::EvChar},
    };
    const auto found = responses.find(message.number);
    // A number that is not in the table answers 0, the same as a handler that returns false.
    return found == responses.end() ? 0 : found->second.respond(*this, message);
}

// Runs after the handler, while the request still counts: depth 1 is the outermost one. A request
// that the host sends during a report runs at depth 2 and leaves the conversion to the outer one.
void TSuperEdit::FollowDeclaration()
{
    // Only between requests: one that is still running may hold places in the text.
    if (FDispatchDepth == 1 && Editor().Document().IsDueForUtf8()) {
        Editor().ConvertToUtf8();
        ShowChanges();
    }
}

void TSuperEdit::Report(unsigned message, WPARAM wParam, LPARAM lParam)
{
    // The window may be gone after the call, so the check goes through a QPointer on the stack and
    // touches no member.
    const QPointer<TSuperEdit> alive(this);
    SendMessage(parentWidget(), message, wParam, lParam);
    if (!alive)
        throw TOwnerClosed();
}

void TSuperEdit::ReportCaret()
{
    Report(WMR_UPDATECOLROW, 0, MakeLParam(Editor().Caret().CharacterColumn(), Editor().Caret().Line()));
}

std::string TSuperEdit::ToDocument(std::string_view text) const
{
    return ToCodePage(text, Editor().Document().CodePage());
}

std::string TSuperEdit::FromDocument(std::string_view bytes) const
{
    return FromCodePage(bytes, Editor().Document().CodePage());
}

void TSuperEdit::ScrollToCaret()
{
    RevealCaret();
    ReportCaret();
}

TBoxAnswer TSuperEdit::ShowBox(const TMessageBox& box)
{
    // Back from the box, the next Enter must go to the Find dialog again, and not into the text.
    const bool fromDialog = FFindDialog && FFindDialog->isActiveWindow();
    return ShowMessageBox(fromDialog ? static_cast<QWidget*>(FFindDialog) : this, box);
}

void TSuperEdit::EvLineChange(std::int16_t count)
{
    TTextPos caret = Editor().Caret();
    caret.MoveLines(count);
    Editor().Select(Editor().Selection(), caret);
    ScrollToCaret();
}

void TSuperEdit::EvBusyCursor(WPARAM mode)
{
    if (mode <= 1)
        viewport()->setCursor(mode == 0 ? Qt::WaitCursor : Qt::IBeamCursor);
}

void TSuperEdit::EvSetFont(const LOGFONT& font)
{
    SetTextFont(ToQFont(font));
}

void TSuperEdit::EvInsert(std::string_view text)
{
    // A conversion that the text calls for is undone with it.
    const auto step = Editor().Document().UndoStep();
    Editor().PrepareFor(text);
    Editor().InsertText(ToDocument(text));
    ScrollToCaret();
}

void TSuperEdit::EvWrapTags(std::string_view pair)
{
    // Without a separator, substr(0, npos) takes the whole text as the opening, and there is no
    // closing text. A separator at the very end gives an empty closing text instead, which
    // WrapTags() receives as a different case.
    const size_t separator = pair.find(WrapSeparator);
    const std::string_view opening = pair.substr(0, separator);
    const std::optional<std::string_view> closing =
        separator == std::string_view::npos ? std::nullopt : std::optional(pair.substr(separator + 1));
    // Encodes only when called, so that after ConvertToUtf8() the tags are in the new code page.
    const auto wrap = [this, opening, closing] {
        const std::optional<std::string> closingText =
            closing ? std::optional(ToDocument(*closing)) : std::nullopt;
        Editor().WrapTags(ToDocument(opening), closingText);
    };
    // Each text is an undo step of its own, unless they call for a conversion: then the three are one.
    if (Editor().TakesUtf8From(opening, closing.value_or(""))) {
        const auto step = Editor().Document().UndoStep();
        Editor().ConvertToUtf8();
        wrap();
    } else {
        wrap();
    }
    ScrollToCaret();
}

bool TSuperEdit::EvUndo()
{
    if (!Editor().Undo())
        return false;
    ScrollToCaret();
    return true;
}
