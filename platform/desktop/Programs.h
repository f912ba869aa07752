#pragma once

#include <string_view>

/// Starts a program, without a shell and without waiting for it. False when it cannot be started.
///
/// `setting` is the program's path (blanks allowed) or, failing that, a command with arguments. `argument`
/// is added as one further argument; pass a full path or a URL, which cannot be taken for an option.
bool StartProgram(std::string_view setting, std::string_view argument);
