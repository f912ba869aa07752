#include "platform/desktop/Dde.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

constexpr std::uint32_t BrowserWindow = 1;

/// The quoted text that an item begins with, in which \" stands for a double quote.
std::string FirstQuotedField(std::string_view item)
{
    std::string text;
    if (!item.starts_with('"'))
        return text;
    for (size_t i = 1; i < item.size() && item[i] != '"'; ++i) {
        if (item.substr(i).starts_with("\\\""))
            ++i;
        text += item[i];
    }
    return text;
}

std::optional<std::uint32_t> OpenUrl(std::string_view item)
{
    const QUrl url = QUrl::fromEncoded(QByteArray::fromStdString(FirstQuotedField(item)));
    if (!url.isValid() || !QDesktopServices::openUrl(url))
        return std::nullopt;
    return BrowserWindow;
}

/// A browser comes to the front by itself when it is given a page.
std::optional<std::uint32_t> Activate(std::string_view)
{
    return BrowserWindow;
}

} // namespace

std::optional<TDdeConversation> TDdeConversation::Connect(std::string_view service, std::string_view topic)
{
    if (service == "NETSCAPE" && topic == "WWW_OpenURL")
        return TDdeConversation(OpenUrl);
    if (service == "NETSCAPE" && topic == "WWW_Activate")
        return TDdeConversation(Activate);
    return std::nullopt;
}
