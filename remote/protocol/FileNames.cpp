#include "remote/protocol/FileNames.h"

#include "platform/base/CodePage.h"
#include "platform/base/Text.h"

std::string LocalNameForRemote(std::string_view remoteName)
{
    const std::string_view name = remoteName.substr(remoteName.find_last_of("/\\:") + 1);
    const size_t lastDot = name.rfind('.');
    const std::string_view extension = lastDot == std::string_view::npos ? "" : name.substr(lastDot);
    return FirstCharacters(name.substr(0, name.find('.')), 8) + FirstCharacters(extension, 4);
}

std::string RemoteNameForLocal(const TPath& localPath, bool forceHtmlExt)
{
    return LowerCaseFileName(localPath) + (forceHtmlExt && HasHtmExtension(localPath) ? "l" : "");
}

bool HasHtmExtension(const TPath& path)
{
    return EndsWithIgnoringCase(path.filename().string(), ".htm");
}
