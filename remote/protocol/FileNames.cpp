#include "remote/protocol/FileNames.h"

#include "platform/base/CodePage.h"
#include "platform/base/Text.h"

namespace {

/// A server may name its files as it likes, and a terminal would obey the escapes in such a name: those of
/// ASCII, and those from U+0080 to U+009F, such as U+009B, which a terminal takes for ESC [.
std::string WithoutControls(std::string_view name)
{
    std::string text;
    for (size_t at = 0; at < name.size(); ++at) {
        const auto c = static_cast<unsigned char>(name[at]);
        const bool c1 =
            c == 0xC2 && at + 1 < name.size() && (static_cast<unsigned char>(name[at + 1]) & 0xE0) == 0x80;
        if (c < ' ' || c == 0x7F || c1) {
            text += '_';
            at += c1 ? 1 : 0;
        } else {
            text += name[at];
        }
    }
    return text;
}

} // namespace

std::string LocalNameForRemote(std::string_view remoteName)
{
    const std::string_view name = remoteName.substr(remoteName.find_last_of("/\\:") + 1);
    const size_t lastDot = name.rfind('.');
    const std::string_view extension = lastDot == std::string_view::npos ? "" : name.substr(lastDot);
    const std::string local =
        WithoutControls(FirstCharacters(name.substr(0, name.find('.')), 8) + FirstCharacters(extension, 4));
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
