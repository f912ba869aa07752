/*
 * Translates Qt's keyboard, input method and focus events into window messages, sent at once and
 * in order. A key press may give two kinds: first the key itself, then the characters it types.
 */
#include "platform/desktop/Keyboard.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace {

// Gives nothing for Delete, whose text is the code 7F, or with the Meta key. With Ctrl the control
// code is worked out from the key.
QString TypedText(const QKeyEvent& event)
{
    const int key = event.key();
    if (event.text() == u"\x7F" || (event.modifiers() & Qt::MetaModifier))
        return {};
    if (!(event.modifiers() & Qt::ControlModifier))
        return event.text();
    // The window system also makes up texts for Ctrl with digits and punctuation, which nobody means to type.
    const bool isControlCode = key >= Qt::Key_A && key <= Qt::Key_Underscore;
    // Ctrl+C: Key_C is 67 and '@' is 64, which gives character 3.
    return isControlCode ? QString(QChar(key - '@')) : QString();
}

// Goes by whole Unicode characters, so one outside the 16-bit range is a single message and not
// two halves. A message may close the window; the QPointer then turns null and the remaining
// characters go nowhere.
void SendCharacters(const QPointer<QWidget>& window, unsigned message, const QString& text, LPARAM modifiers)
{
    for (const char32_t character : text.toUcs4())
        SendMessage(window, message, character, modifiers);
}

void SendKeyPress(const QPointer<QWidget>& window, const QKeyEvent& event)
{
    const LPARAM modifiers = event.modifiers().toInt();
    // AltGr is not Alt: Qt reports it as GroupSwitchModifier.
    const bool withAlt = event.modifiers() & Qt::AltModifier;
    // With Alt down only WM_SYSCHAR is sent, so the window does not also act on the plain key.
    if (!withAlt)
        SendMessage(window, WM_KEYDOWN, event.key(), modifiers);
    SendCharacters(window, withAlt ? WM_SYSCHAR : WM_CHAR, TypedText(event), modifiers);
}

} // namespace

bool TranslateKeyboardEvent(HWND window, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: SendKeyPress(window, *static_cast<QKeyEvent*>(event)); break;
    case QEvent::InputMethod:
        SendCharacters(window, WM_CHAR, static_cast<QInputMethodEvent*>(event)->commitString(), 0);
        break;
    case QEvent::FocusIn: SendMessage(window, WM_SETFOCUS); break;
    case QEvent::FocusOut: SendMessage(window, WM_KILLFOCUS); break;
    default: return false;
    }
    // An accepted event is not passed on to the parent widget.
    event->accept();
    return true;
}

bool IsShiftHeld()
{
    return (QGuiApplication::queryKeyboardModifiers() | QGuiApplication::keyboardModifiers()) &
           Qt::ShiftModifier;
}
