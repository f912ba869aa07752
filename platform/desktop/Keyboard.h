#pragma once

#include "platform/desktop/Messages.h"

/// Turns a key press, an input method's text or a change of focus into WM_KEYDOWN, WM_CHAR, WM_SYSCHAR,
/// WM_SETFOCUS or WM_KILLFOCUS, and sends those to the window. False for any other event.
///
/// Accents from dead keys and Compose only arrive at a widget with Qt::WA_InputMethodEnabled.
bool TranslateKeyboardEvent(HWND window, QEvent* event);

/// True when Shift is down now, or was at the click or key press that is being handled.
bool IsShiftHeld();
