#include "remote/protocol/HttpFetch.h"

#include "remote/protocol/Lines.h"

namespace {

constexpr size_t LongestUrl = 255;
constexpr size_t LineEndSize = 2;

/// The URL after its second slash.
std::string_view HostAndPath(std::string_view url)
{
    const size_t first = url.find('/');
    const size_t second = first == std::string_view::npos ? first : url.find('/', first + 1);
    return second == std::string_view::npos ? "" : url.substr(second + 1);
}

/// "takes 300 bytes, and 255 is the most."
std::string SizeAgainstLimit(size_t bytes)
{
    return "takes " + std::to_string(bytes) + " bytes, and " + std::to_string(LongestUrl) + " is the most.";
}

/// Throws when the URL cannot be sent as it stands. The limits are in bytes, which is not what the user sees
/// in a URL with accents, so the words say so.
void CheckUrl(std::string_view url, std::string_view request)
{
    if (url.size() > LongestUrl)
        throw std::runtime_error("The URL " + SizeAgainstLimit(url.size()) +
                                 " A character outside ASCII takes two to four.");
    if (url.find_first_of("\r\n") != std::string_view::npos)
        throw std::runtime_error("The URL holds a line break.");
    if (url.find('\0') != std::string_view::npos)
        throw std::runtime_error("The URL holds a NUL character.");
    // The request line drops the scheme and the host, but adds "GET " and the line end.
    if (!IsSendable(request))
        throw std::runtime_error("The request for the URL, \"GET \" with its path and the line end, " +
                                 SizeAgainstLimit(request.size() + LineEndSize));
}

/// Says why the answer is of no use, if it is not.
void CheckAnswer(TSockets& sockets, bool closedInGoodOrder, TByteCount received, TTimeout timeout)
{
    if (sockets.State() == TSocketsState::Cancelled)
        throw TFetchCancelled();
    if (sockets.State() == TSocketsState::TimedOut)
        throw std::runtime_error(SilenceText(timeout));
    if (!closedInGoodOrder)
        throw std::runtime_error("The connection broke off after " + std::to_string(received) + " bytes.");
    // An error page would have brought something, so an empty answer is never the document.
    if (received == 0)
        throw std::runtime_error("The server closed the connection without sending anything.");
}

} // namespace

std::string UrlHost(std::string_view url)
{
    const std::string_view rest = HostAndPath(url);
    return std::string(rest.substr(0, rest.find('/')));
}

std::string UrlPath(std::string_view url)
{
    return std::string(HostAndPath(url).substr(UrlHost(url).size()));
}

TByteCount HttpFetch(TSockets& sockets, std::string_view url, const TPath& path, const TStatusReport& report,
                     const THttpOptions& options)
{
    const std::string document = UrlPath(url);
    const std::string request = "GET " + (document.empty() ? "/" : document);
    CheckUrl(url, request);

    const std::unique_ptr<TSocket> socket = sockets.TcpConnect(UrlHost(url), options.port, options.timeout);
    if (!socket) {
        if (sockets.State() == TSocketsState::Cancelled)
            throw TFetchCancelled();
        throw std::runtime_error(ConnectionFailed);
    }

    const auto transferred = [](TByteCount total) { return std::to_string(total) + " bytes transferred"; };
    const auto retrieving = [&](TByteCount total) { report("Retrieving URL: " + transferred(total)); };
    TProgress progress(retrieving);
    retrieving(0); // connected, and waiting for the server
    TFileWriter file(path);
    // Many servers wait for the empty line that ends the header lines, even of a request without a version.
    const bool closed = socket->Send(request + "\r\n\r\n", options.timeout) &&
                        ReceiveFile(*socket, file, progress, options.timeout);
    CheckAnswer(sockets, closed, progress.Total(), options.timeout);
    file.Commit();
    progress.Flush();
    report("Done: " + transferred(progress.Total()));
    return progress.Total();
}
