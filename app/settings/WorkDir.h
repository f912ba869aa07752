// The working directory holds custom.htc, the history lists and the program's own scratch files.
#pragma once

#include "platform/base/Files.h"

/// A full path. Until one is set, the folder of the settings file: the folder that the program happens to be
/// started from may be any at all, and its buttons and lists would seem lost from elsewhere.
TPath WorkDirPath();

/// The same, for a file that is to be written there: a fresh system has no settings folder yet, so it is
/// made.
TPath WorkDirForWriting();

/// Also makes it the current directory. One that cannot be entered is kept all the same.
void SetWorkDir(const TPath& directory);
