#pragma once

#include <string>
#include <string_view>

/// The URL of a file with a full path: "file:///srv/my%20page.htm", or "file:///D|/WEB/PAGE.HTM" for a path
/// with a drive letter.
std::string FileUrl(std::string_view path);

/// A path as it stands in a file URL: every byte but ASCII letters, digits, "/" and "-._~$" percent-encoded.
std::string FileUrlPath(std::string_view path);
