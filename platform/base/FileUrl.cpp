/*
 * Builds file URLs in two forms, chosen by whether the path starts with a slash.
 */
#include "platform/base/FileUrl.h"

#include "platform/base/Text.h"

#include <algorithm>

std::string FileUrlPath(std::string_view path)
{
    return PercentEncoded(path, "/-._~$");
}

std::string FileUrl(std::string_view path)
{
    if (path.starts_with('/'))
        return "file://" + FileUrlPath(path);

    std::string drivePath(path);
    // "D:\WEB" becomes "D|/WEB".
    std::ranges::replace(drivePath, '\\', '/');
    std::ranges::replace(drivePath, ':', '|');
    return "file:///" + drivePath;
}
