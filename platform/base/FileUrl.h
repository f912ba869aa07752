#pragma once

#include <string>
#include <string_view>

/// The URL of a file with a full path: "file:///srv/my%20page.htm", or "file:///D|/WEB/PAGE.HTM" for a path
/// with a drive letter.
std::string FileUrl(std::string_view path);
