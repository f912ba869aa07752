#include "remote/protocol/TransferTypes.h"

#include "platform/base/Text.h"

#include <algorithm>
#include <array>

namespace {

// An ASCII transfer turns the line ends of a file into the server's, so it is for text alone; any other
// file would be damaged, so all that is not known to be text goes in binary. SVG is XML, which a server may
// well give its own line ends as it does to any page, and the clients that web authors use send it as
// text; SVGZ is compressed, and not among these.
constexpr std::array TextExtensions = {
    // pages and their parts
    "htm", "html", "shtm", "shtml", "xht", "xhtml", "phtml", "ht3", "htt", "css", "js", "mjs", "json", "xml",
    "svg", "xsl", "xslt", "rss", "atom", "map", "webmanifest", "manifest",
    // server pages and scripts
    "php", "php3", "php4", "php5", "phps", "inc", "asp", "aspx", "asa", "ascx", "ashx", "jsp", "jspx", "cfm",
    "pl", "pm", "py", "cgi", "rb", "sh", "tpl", "sql",
    // plain text and settings
    "txt", "text", "csv", "tsv", "md", "markdown", "ini", "conf", "cfg", "yml", "yaml", "toml", "log",
    "htaccess", "htpasswd"};

/// Control characters that text holds: tab, line ends, form feed, and the old end-of-file mark.
bool IsTextControl(unsigned char c)
{
    return c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r' || c == 0x1A;
}

} // namespace

bool HasTextName(std::string_view name)
{
    name.remove_prefix(std::min(name.size(), name.find_last_of('/') + 1));
    const size_t dot = name.find_last_of('.');
    if (dot == std::string_view::npos)
        return false;
    const std::string extension = LowerCase(name.substr(dot + 1));
    return std::ranges::find(TextExtensions, extension) != TextExtensions.end();
}

bool HoldsOnlyText(const TPath& path)
{
    std::error_code error;
    // Opening a pipe or a device would wait, or worse.
    if (!std::filesystem::is_regular_file(path, error))
        return false;
    try {
        TFileReader file(path);
        for (std::string_view block = file.Read(); !block.empty(); block = file.Read()) {
            if (std::ranges::any_of(block, [](char c) {
                    const auto byte = static_cast<unsigned char>(c);
                    return byte < 0x20 && !IsTextControl(byte);
                }))
                return false;
        }
        return true;
    } catch (const TFileError&) {
        return false;
    }
}

bool SendsInBinary(const TPath& localPath)
{
    return !HasTextName(localPath.filename().string()) || !HoldsOnlyText(localPath);
}

bool FetchesInBinary(std::string_view remoteName)
{
    return !HasTextName(remoteName);
}
