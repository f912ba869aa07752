#include "editlib/BrowserLink.h"

#include "platform/base/FileUrl.h"
#include "platform/desktop/Dde.h"

#include <QScopedValueRollback>

#include <cstdio>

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

const char* DdeErrorName(TDdeError error)
{
    switch (error) {
    case TDdeError::NoConversation: return "NO_CONV_ESTABLISHED";
    case TDdeError::NotProcessed: return "DMLERR_NOTPROCESSED";
    default: return "";
    }
}

void DdeRequest(TDdeClient& client, std::string_view topic, std::string_view item)
{
    std::puts(DdeErrorName(client.LastError())); // the only trace that a failure leaves
    client.Request("NETSCAPE", topic, item);
}

void BrowserOpenURL(TDdeClient& client, std::string_view url)
{
    // The empty fields are for saving the page, posting a form and reporting progress.
    constexpr std::string_view ignoreCache = "1";
    DdeRequest(client, "WWW_OpenURL", BuildDdeItem({Quoted(url), "", LastWindow, ignoreCache, "", "", ""}));
}

void BrowserActivate(TDdeClient& client)
{
    DdeRequest(client, "WWW_Activate", BuildDdeItem({LastWindow, "0"}));
}

} // namespace

/// The library is only a client, and has no data to give.
extern "C" std::uintptr_t MYTESTDDECALLBACK(TDdeError)
{
    return 0;
}

void LoadFileInBrowser(std::string_view path)
{
    static bool isRunning = false;
    if (isRunning)
        return;
    const QScopedValueRollback running(isRunning, true);
    TDdeClient client(MYTESTDDECALLBACK);
    BrowserOpenURL(client, FileUrl(path));
    BrowserActivate(client);
}
