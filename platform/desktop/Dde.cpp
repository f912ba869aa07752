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

bool OpenUrl(std::string_view item)
{
    const QUrl url = QUrl::fromEncoded(QByteArray::fromStdString(FirstQuotedField(item)));
    return url.isValid() && QDesktopServices::openUrl(url);
}

} // namespace

std::optional<std::uint32_t> TDdeClient::Request(std::string_view service, std::string_view topic,
                                                 std::string_view item)
{
    if (service != "NETSCAPE" || (topic != "WWW_OpenURL" && topic != "WWW_Activate"))
        FLastError = TDdeError::NoConversation;
    else if (topic == "WWW_OpenURL" && !OpenUrl(item))
        FLastError = TDdeError::NotProcessed;
    else // activating needs nothing done: a browser comes to the front by itself when it is given a page
        FLastError = TDdeError::None;

    if (FLastError == TDdeError::None)
        return BrowserWindow;
    FCallback(FLastError);
    return std::nullopt;
}
