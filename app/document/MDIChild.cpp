/*
 * Passes commands, keys and files to one edit window as messages, and turns the messages that come
 * back into signals. Requests go through Send, and those that may change the text are followed by
 * UpdateStatus, which polls the modified flag and announces it. Incoming messages arrive in
 * event(), which hands them to WndProc. A request can end with this window deleted; Send then
 * throws, so that no caller goes on to touch its members.
 */
#include "app/document/MDIChild.h"

#include "platform/desktop/Keyboard.h"
#include "platform/desktop/MessageBoxes.h"
#include "platform/desktop/Modal.h"
#include "platform/desktop/Strings.h"

#include <QCoreApplication>
#include <QMdiSubWindow>
#include <QMouseEvent>

TMDIChild::TMDIChild(std::string_view caption)
{
    setObjectName("MDIChild");
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    SetCaption(caption);
}

TMDIChild::~TMDIChild()
{
    // The member is cleared before the edit window is freed, so nothing that runs meanwhile can
    // reach it through FEditWnd.
    FreeDLLEditWindow(std::exchange(FEditWnd, nullptr));
}

void TMDIChild::CreateEditWindow(const LOGFONT& font)
{
    FEditWnd = CreateDLLEditWindow(this);
    if (FEditWnd)
        FEditWnd->setFocusPolicy(Qt::NoFocus); // every key passes through this window first
    else
        ShowWarning(this, "Too many editor windows.");
    // The focus may have come or gone before there was an edit window to tell, so it learns the
    // present state here.
    Send(hasFocus() ? WM_SETFOCUS : WM_KILLFOCUS);
    ApplyFont(font);
    ResizeEditWindow();
    UpdateStatus();
}

bool TMDIChild::OpenFile(const TPath& path)
{
    // Made absolute so that a later change of working directory does not move the file. An empty
    // path stays empty, the sign of a document without a file.
    FPath = path.empty() ? path : absolute(path);
    // Taken before reading, so that a change made while the file is read counts as one.
    FFileStamp = FileStamp(FPath);
    if (FEditWnd && SendText(EDITDLL_OpenFile, FPath) == 0) {
        // The edit window has said why. A window without the file would only invite a save over it.
        if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
            frame->close();
        return false;
    }
    // Word wrap may have broken lines while reading. The user must see that before a save writes the breaks.
    if (IsModified())
        UpdateStatus();
    return true;
}

void TMDIChild::InsertFile(const TPath& path)
{
    SendText(EDITDLL_InsertFile, path);
    UpdateStatus();
}

void TMDIChild::InsertText(std::string_view text)
{
    SendText(EDITDLL_Insert, std::string(text));
    UpdateStatus();
}

void TMDIChild::WrapTags(std::string_view opening, std::string_view closing)
{
    SendText(EDITDLL_WrapTags, std::string(opening) + WrapSeparator + std::string(closing));
    UpdateStatus();
}

void TMDIChild::MakeList(std::string_view kind)
{
    SendText(EDITDLL_MakeList, std::string(kind));
    UpdateStatus();
}

TMDIChild::TBusyCursor::TBusyCursor(TMDIChild* document) : FEditWnd(document ? document->FEditWnd : nullptr)
{
    // Calls SendMessage directly, because Send may throw and the destructor must not. The QPointer
    // turns null if the edit window is deleted in the meantime.
    SendMessage(FEditWnd, EDITDLL_BusyCursor, 0);
}

TMDIChild::TBusyCursor::~TBusyCursor()
{
    SendMessage(FEditWnd, EDITDLL_BusyCursor, 1);
}

bool TMDIChild::event(QEvent* event)
{
    if (HandleTabKey(*event) || TranslateKeyboardEvent(this, event))
        return true;
    if (event->type() == QEvent::InputMethodQuery && FEditWnd)
        return QCoreApplication::sendEvent(FEditWnd, event); // it knows where the caret is
    const TMessage* message = TMessage::From(event);
    if (!message)
        return QWidget::event(event);
    // WndProc can throw TOwnerClosed, which must not pass through Qt's event loop. This object may
    // be gone afterwards, so nothing below uses a member.
    RunGuarded(this, [this, message] { WndProc(*message); });
    return true;
}

void TMDIChild::resizeEvent(QResizeEvent*)
{
    ResizeEditWindow();
}

void TMDIChild::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        emit ContextMenuWanted();
}

void TMDIChild::closeEvent(QCloseEvent* event)
{
    // Refused until FormCloseQuery has answered, so the window stays open if that throws.
    event->ignore();
    RunGuarded(this, [this, event] { event->setAccepted(FormCloseQuery()); });
}

void TMDIChild::WndProc(const TMessage& message)
{
    if (message.number == WMR_UPDATECOLROW) {
        emit CaretMoved(LowHalf(message.lParam) + 1, HighHalf(message.lParam) + 1);
    } else if (message.number == WMR_UPDATEREADCOUNT && message.wParam != 0) {
        emit StateChanged(QString("%1 lines").arg(message.wParam));
    } else if (message.number == WMR_TEXTCHANGED) {
        UpdateStatus();
    } else if (message.number == WM_RBUTTONDOWN) {
        emit ContextMenuWanted();
    } else if (message.number == WM_SETFOCUS || message.number == WM_KILLFOCUS) {
        FSawTabPress = false;
        Send(message.number);
    } else if (message.number == WM_KEYDOWN) {
        Send(WM_KEYDOWN, message.wParam, message.lParam);
        UpdateStatus();
    } else if (message.number == WM_CHAR) {
        WMChar(message);
    } else if (message.number == WM_SYSCHAR) {
        WMSysChar(message);
    }
}

LRESULT TMDIChild::Send(unsigned request, WPARAM wParam, LPARAM lParam)
{
    // Lives on the stack, so it can still be asked after SendMessage when this object has been
    // deleted.
    const QPointer<TMDIChild> alive(this);
    const LRESULT answer = SendMessage(FEditWnd, request, wParam, lParam);
    if (!alive)
        throw TOwnerClosed();
    return answer;
}

LRESULT TMDIChild::SendText(unsigned request, const std::string& text)
{
    // The edit window gets a bare pointer, good only until this call returns.
    return Send(request, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

void TMDIChild::SendAndUpdate(unsigned request)
{
    Send(request);
    UpdateStatus();
}

void TMDIChild::UpdateStatus()
{
    // Replaces whatever word was shown before, such as a line count. IsModified is itself a
    // request and may throw, in which case neither signal is sent.
    emit StateChanged(IsModified() ? "Modified" : "");
    emit StatusUpdated();
}

void TMDIChild::SetCaption(std::string_view caption)
{
    // Caption() keeps the text as given and only the title is escaped: "a[*].htm" becomes
    // "a[*][*].htm", which Qt shows as "a[*].htm".
    FCaption = caption;
    setWindowTitle(ToQString(caption).replace("[*]", "[*][*]")); // or Qt would take that for a placeholder
}

void TMDIChild::ResizeEditWindow()
{
    if (FEditWnd)
        FEditWnd->setGeometry(rect());
}
