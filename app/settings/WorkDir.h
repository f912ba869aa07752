// The working directory holds custom.htc, the history lists and the test copy of an untitled document.
#pragma once

#include "platform/base/Files.h"

/// A full path; the current directory until one is set.
TPath WorkDirPath();

/// Also makes it the current directory. One that cannot be entered is kept all the same.
void SetWorkDir(const TPath& directory);
