// The names that the dialogs propose for the other side of a transfer.
#pragma once

#include "platform/base/Files.h"

/// A short name, of up to eight characters and three more after the dot: "index.htm" for "web/index.html".
/// Control characters, those from U+0080 to U+009F too, become '_'. Empty rather than "." or "..".
std::string LocalNameForRemote(std::string_view remoteName);

/// The file's name, in its own case. With `forceHtmlExt`, ".htm" becomes ".html" and ".HTM" ".HTML".
std::string RemoteNameForLocal(const TPath& localPath, bool forceHtmlExt);

/// True for ".htm" in any letter case.
bool HasHtmExtension(const TPath& path);
