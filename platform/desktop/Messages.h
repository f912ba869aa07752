// Window messages: how the program and the edit window talk without knowing each other's classes.
#pragma once

#include <QEvent>

#include <cstdint>
#include <string_view>

class QWidget;

using HWND = QWidget*;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

/// The messages with fixed numbers.
enum : unsigned {
    WM_SETFOCUS = 1,
    WM_KILLFOCUS,
    WM_KEYDOWN,     ///< wParam: a Qt::Key; lParam: the Qt::KeyboardModifiers
    WM_CHAR,        ///< wParam: a Unicode character; lParam: the Qt::KeyboardModifiers
    WM_SYSCHAR,     ///< as WM_CHAR, for a character typed with Alt
    WM_RBUTTONDOWN, ///< wParam: the Qt::KeyboardModifiers; lParam: x and y, see MakeLParam
    WM_USER = 1024  ///< from here on a window class may number messages of its own
};

/// The number for a message name: the same one for every caller in the process.
unsigned RegisterWindowMessage(std::string_view name);

/// Has the window handle the message now, and returns its answer; 0 when there is no window.
LRESULT SendMessage(HWND window, unsigned message, WPARAM wParam = 0, LPARAM lParam = 0);

/// A message as the window receives it in QWidget::event.
class TMessage : public QEvent {
public:
    TMessage(unsigned number, WPARAM wParam, LPARAM lParam);

    /// The event as a message, or null when it is of another kind.
    static TMessage* From(QEvent* event);

    unsigned number;
    WPARAM wParam;
    LPARAM lParam;
    LRESULT result = 0;
};

// Two numbers travel in the low and the high half of one parameter.

inline constexpr int HalfParamBits = sizeof(LPARAM) * 4;
inline constexpr WPARAM HalfParamMask = (WPARAM{1} << HalfParamBits) - 1;

constexpr LPARAM MakeLParam(int low, int high)
{
    return static_cast<LPARAM>((low & HalfParamMask) | (high & HalfParamMask) << HalfParamBits);
}

constexpr int LowHalf(LPARAM parameter)
{
    return static_cast<int>(parameter & HalfParamMask);
}

constexpr int HighHalf(LPARAM parameter)
{
    return static_cast<int>(parameter >> HalfParamBits & HalfParamMask);
}
