#include "remote/protocol/FileNames.h"

#include "platform/base/CodePage.h"
#include "platform/base/Text.h"

#include <algorithm>

std::string LocalNameForRemote(std::string_view remoteName)
{
    const std::string_view name = remoteName.substr(remoteName.find_last_of("/\\:") + 1);
    const size_t lastDot = name.rfind('.');
    const std::string_view extension = lastDot == std::string_view::npos ? "" : name.substr(lastDot);
    std::string local = FirstCharacters(name.substr(0, name.find('.')), 8) + FirstCharacters(extension, 4);
    // A server may name its files as it likes, and a terminal would obey the escapes in such a name.
    std::ranges::replace_if(
        local, [](unsigned char c) { return c < ' ' || c == 0x7F; }, '_');
    // Nor are the folder and its parent a name to save under.
    return local.find_first_not_of('.') == std::string::npos ? "" : local;
}

std::string RemoteNameForLocal(const TPath& localPath, bool forceHtmlExt)
{
    const std::string name = BareFileName(localPath);
    return forceHtmlExt ? WithHtmlExtension(name) : name;
}

bool HasHtmExtension(const TPath& path)
{
    return EndsWithIgnoringCase(path.filename().string(), ".htm");
}
