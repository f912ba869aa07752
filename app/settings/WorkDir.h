// The working directory holds custom.htc, the history lists and the program's own scratch files.
#pragma once

#include "platform/base/Files.h"

/// A full path. Until one is set, the folder of the settings file: the folder that the program happens to be
/// started from may be any at all, and its buttons and lists would seem lost from elsewhere.
TPath WorkDirPath();

/// A file of the user's that lives there, such as custom.htc or a history list, to be read. Until a working
/// directory is set, one that is missing beside the settings but is found in the folder that the program was
/// started from, where such files were kept before, is first copied beside the settings; the old one stays.
TPath WorkDirFile(std::string_view name);

/// The same, for a scratch file that is to be written there: a fresh system has no settings folder yet, so it
/// is made.
TPath WorkDirForWriting();

/// The same, for a file that is to be written: a fresh system has no settings folder yet, so it is made.
/// Throws TFileError when an old file cannot be carried over, which a new one would hide.
TPath WorkDirFileForWriting(std::string_view name);

/// Also makes it the current directory. One that cannot be entered is kept all the same.
void SetWorkDir(const TPath& directory);
