#include "editlib/BrowserLink.h"

#include "platform/base/FileUrl.h"
#include "platform/desktop/Dde.h"

#include <QScopedValueRollback>

namespace {

/// Stands for the browser window that was active last.
const std::string LastWindow = std::to_string(0xFFFFFFFFu);

std::string Quoted(std::string_view text)
{
    std::string quoted = "\"";
    for (const char c : text)
        quoted.append(c == '"' ? "\\" : "").push_back(c);
    return quoted + '"';
}

std::string BuildDdeItem(std::initializer_list<std::string_view> fields)
{
    std::string item;
    for (const std::string_view field : fields)
        item.append(field).append(",");
    item.pop_back();
    return item;
}

void DdeRequest(std::string_view topic, std::string_view item)
{
    if (const auto conversation = TDdeConversation::Connect("NETSCAPE", topic))
        conversation->Request(item);
}

void BrowserOpenURL(std::string_view url)
{
    // The empty fields are for saving the page, posting a form and reporting progress.
    constexpr std::string_view ignoreCache = "1";
    DdeRequest("WWW_OpenURL", BuildDdeItem({Quoted(url), "", LastWindow, ignoreCache, "", "", ""}));
}

void BrowserActivate()
{
    DdeRequest("WWW_Activate", BuildDdeItem({LastWindow, "0"}));
}

} // namespace

void LoadFileInBrowser(std::string_view path)
{
    static bool isRunning = false;
    if (isRunning)
        return;
    const QScopedValueRollback running(isRunning, true);
    BrowserOpenURL(FileUrl(path));
    BrowserActivate();
}
