/*
 * Carries window messages as Qt events of one registered type. The sender waits while the window
 * handles the message, and then reads the answer from the event.
 */
#include "platform/desktop/Messages.h"

#include <QCoreApplication>
#include <QWidget>

#include <map>
#include <string>

namespace {

// Registered at the first call and kept, so that sender and receiver compare the same type.
QEvent::Type MessageEventType()
{
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

} // namespace

unsigned RegisterWindowMessage(std::string_view name)
{
    constexpr unsigned firstNumber = 0xC000;
    static std::map<std::string, unsigned> numbers;
    // The next number is used only for a new name: the first gets 0xC000, the second 0xC001, and
    // asking for the first again still gives 0xC000.
    const unsigned next = firstNumber + static_cast<unsigned>(numbers.size());
    return numbers.try_emplace(std::string(name), next).first->second;
}

LRESULT SendMessage(HWND window, unsigned message, WPARAM wParam, LPARAM lParam)
{
    // May live on the stack because sendEvent returns only after the event has been handled.
    TMessage event(message, wParam, lParam);
    if (window)
        QCoreApplication::sendEvent(window, &event);
    return event.result;
}

TMessage::TMessage(unsigned number, WPARAM wParam, LPARAM lParam)
    : QEvent(MessageEventType()), number(number), wParam(wParam), lParam(lParam)
{
}

// The check of the type is what makes the cast valid.
TMessage* TMessage::From(QEvent* event)
{
    return event->type() == MessageEventType() ? static_cast<TMessage*>(event) : nullptr;
}
