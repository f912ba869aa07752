/*
 * Fetches a page from a server scripted on the local machine and checks the request, the progress
 * reports, the saved file and the error messages. Each script plays the server's side of one
 * connection while HttpFetch runs in the test itself. A success replaces page.htm with the answer
 * as sent, header lines included; a failure throws std::runtime_error and leaves the former file
 * and no draft.
 */
#include "remote/protocol/HttpFetch.h"
#include "platform/sockets/Winsock.h"
#include "tests/remote/ScriptedServer.h"
#include "tests/support/Limits.h"

#include <QString>

#include <gmock/gmock.h>

using namespace testing;
using namespace std::literals;

TEST(HttpFetch, SendsOneLineAndSavesTheWholeAnswer)
{
    const std::string answer = "HTTP/1.0 200 OK\r\n\r\n" + std::string(3'000'000, 'x');
    const std::string total = std::to_string(answer.size()) + " bytes transferred";
    std::string request;
    TScriptedServer server([&](TPeer& client) {
        // As the web servers do that wait for the end of the header lines before they answer.
        for (std::string line; line != "\r\n" && !(line = client.ReadLine()).empty();)
            request += line;
        client.Send(answer);
    });
    TStrings reports;
    EXPECT_EQ(HttpFetch(TWinsock().Sockets(), "http://127.0.0.1", "page.htm",
                        [&](std::string_view text) { reports.emplace_back(text); }, {.port = server.Port()}),
              answer.size());
    server.Finish();
    // The URL has no path, so "/" is asked for. The blank line after it is what lets the server's
    // loop above end and the answer start.
    EXPECT_EQ(request, "GET /\r\n\r\n");
    EXPECT_TRUE(ReadWholeFile("page.htm") == answer);
    ASSERT_GE(reports.size(), 2u);
    EXPECT_THAT(TStrings(reports.end() - 2, reports.end()),
                ElementsAre("Retrieving URL: " + total, "Done: " + total));
}

TEST(HttpFetch, KeepsTheOldFileAndSaysWhyWhenItFails)
{
    const auto expectsNoRequest = [](TPeer& client) { EXPECT_EQ(client.ReadLine(), ""); };
    // Both lines of the request are read before the close, since TCP may answer a close over
    // unread bytes with a reset, and that gives another message.
    const auto answersNothing = [](TPeer& client) { client.ReadLine(), client.ReadLine(), client.Close(); };
    const std::string longest = "The URL takes 256 bytes, and 255 is the most.";
    // Lengths count bytes. The usual host takes 16, so "/" and 239 letters make 256; with 119 "é"
    // of two bytes it is 16 + 1 + 238 + 1 = 256, though only 137 characters. "//h", "/" and 251
    // letters are a URL of 255, yet "GET ", the path of 252 and the line end make 258.
    const struct {
        std::string path;
        std::function<void(TPeer&)> script;
        std::string message;
        TTimeout timeout = {};
        std::string host = "http://127.0.0.1";
    } cases[] = {
        {"/a\r\nDELETE /b", expectsNoRequest, "The URL holds a line break."},
        {"/a\nb", expectsNoRequest, "The URL holds a line break."},
        {"/a\0b"s, expectsNoRequest, "The URL holds a NUL character."},
        {"/" + std::string(239, 'a'), expectsNoRequest,
         longest + " A character outside ASCII takes two to four."},
        {"/" + QString(119, u'é').toStdString() + "a", expectsNoRequest,
         longest + " A character outside ASCII takes two to four."},
        // Within the limit as a URL, but not as a request line.
        {"/" + std::string(251, 'a'),
         expectsNoRequest,
         "The request for the URL, \"GET \" with its path and the line end, takes 258 bytes, and 255 is the "
         "most.",
         {},
         "//h"},
        {"/", answersNothing, "The server closed the connection without sending anything."},
        {"/", [](TPeer& client) { client.Send("half"), client.ReadToEnd(); },
         "The server was silent for 200 ms.", 200ms},
        {"/", [](TPeer& client) { client.ReadLine(), client.Send("half"), client.Reset(); },
         "The connection broke off after 4 bytes."},
        {"/", [](TPeer& client) { client.SendForever("more"); },
         "Unable to write to page.htm: the file would be larger than the system allows."},
    };
    WriteWholeFile("page.htm", "old");
    const TFullDisk disk(1000);
    for (const auto& row : cases) {
        const TScriptedServer server(row.script);
        // Once only: each server answers one fetch.
        std::string message = "no error";
        try {
            HttpFetch(TWinsock().Sockets(), row.host + row.path, "page.htm", [](std::string_view) {},
                      {server.Port(), row.timeout});
        } catch (const std::runtime_error& error) {
            message = error.what();
        }
        EXPECT_EQ(message, row.message);
        EXPECT_EQ(ReadWholeFile("page.htm"), "old") << row.message;
    }
    // The one entry allowed is page.htm itself.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 1) << "A draft is left behind";
}
