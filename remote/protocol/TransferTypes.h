// Which files go as text, and which byte for byte.
#pragma once

#include "platform/base/Files.h"

/// True when the name's extension, in any letter case, is one of the page and text types that web authors
/// keep: ".html", ".css", ".php", ".txt", ".htaccess" and the like. `name` may be a path, with '/'.
bool HasTextName(std::string_view name);

/// True when the file holds text only: no NUL, and no control character that text never holds. False for
/// what cannot be read, and for all but plain files.
bool HoldsOnlyText(const TPath& path);

/// Whether to send a file to the server in binary: unless it is text by its name and by what it holds.
bool SendsInBinary(const TPath& localPath);
/// Whether to fetch a file in binary: unless its name says that it is text.
bool FetchesInBinary(std::string_view remoteName);
