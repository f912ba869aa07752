#include "remote/protocol/HttpFetch.h"
#include "platform/sockets/Winsock.h"
#include "tests/remote/ScriptedServer.h"
#include "tests/support/Limits.h"

#include <gmock/gmock.h>

using namespace testing;
using namespace std::literals;

TEST(HttpFetch, SendsOneLineAndSavesTheWholeAnswer)
{
    const std::string answer = "HTTP/1.0 200 OK\r\n\r\n" + std::string(3'000'000, 'x');
    const std::string total = std::to_string(answer.size()) + " bytes transferred";
    std::string request;
    TScriptedServer server([&](TPeer& client) {
        request = client.ReadLine();
        client.Send(answer);
    });
    TStrings reports;
    EXPECT_EQ(HttpFetch(TWinsock().Sockets(), "http://127.0.0.1", "page.htm",
                        [&](std::string_view text) { reports.emplace_back(text); }, {.port = server.Port()}),
              answer.size());
    server.Finish();
    EXPECT_EQ(request, "GET /\r\n");
    EXPECT_TRUE(ReadWholeFile("page.htm") == answer);
    ASSERT_GE(reports.size(), 2u);
    EXPECT_THAT(TStrings(reports.end() - 2, reports.end()),
                ElementsAre("Retrieving URL: " + total, "Done: " + total));
}

TEST(HttpFetch, KeepsTheOldFileWhenItFails)
{
    const auto expectsNoRequest = [](TPeer& client) { EXPECT_EQ(client.ReadLine(), ""); };
    const struct {
        const char* what;
        std::string path;
        std::function<void(TPeer&)> script;
        TTimeout timeout;
    } cases[] = {
        {"a line break", "/a\r\nDELETE /b", expectsNoRequest},
        {"a long path", "/" + std::string(250, 'a'), expectsNoRequest},
        {"silence", "/", [](TPeer& client) { client.Send("half"), client.ReadToEnd(); }, 200ms},
        {"a reset", "/", [](TPeer& client) { client.ReadLine(), client.Send("half"), client.Reset(); }},
        {"a full disk", "/", [](TPeer& client) { client.SendForever("more"); }},
    };
    WriteWholeFile("page.htm", "old");
    const TFullDisk disk(1000);
    for (const auto& row : cases) {
        const TScriptedServer server(row.script);
        const auto fetch = [&] {
            HttpFetch(TWinsock().Sockets(), "http://127.0.0.1" + row.path, "page.htm",
                      [](std::string_view) {}, {server.Port(), row.timeout});
        };
        EXPECT_THAT(fetch, ThrowsMessage<std::runtime_error>("File Transfer Failed.")) << row.what;
        EXPECT_EQ(ReadWholeFile("page.htm"), "old") << row.what;
    }
}
