// Waiting for the user, and ending a command safely.
//
// While a dialog waits, the event loop runs, and any window may be closed and deleted. So nothing returns to
// a command whose window is gone: the wait throws TOwnerClosed, and RunGuarded ends the command quietly.
#pragma once

#include <functional>

class QDialog;
class QWidget;

struct TOwnerClosed {};

/// Shows a dialog, which may live on the stack, until it is closed. True when it was accepted.
/// Its owner's windows are blocked meanwhile; the help window is not.
bool ShowModal(QDialog& dialog);

inline constexpr char NotEnoughMemory[] = "Not enough memory.";

/// Runs a command or an event handler. An error ends it with an error box, and never reaches Qt. Only our
/// own errors, std::runtime_error, are worded for the user: the box tells the others in our words.
void RunGuarded(QWidget* owner, const std::function<void()>& action);
