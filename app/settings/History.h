// What was entered in a field before: a file in the working directory, one entry a line, oldest first.
#pragma once

#include "platform/base/Text.h"

struct THistory {
    std::string_view fileName;
};

inline constexpr THistory UrlHistory{"URLS.HIS"};
inline constexpr THistory HostHistory{"HOSTS.HIS"};
inline constexpr THistory ImageHistory{"IMAGES.HIS"};

/// Empty when the file is missing or cannot be read.
TStrings LoadHistory(THistory history);

/// Adds the text unless it is listed already, in whatever letter case, and rewrites the file.
/// Throws TFileError, also rather than replace a file that it cannot read.
void AddToHistory(THistory history, std::string text);
