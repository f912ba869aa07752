#include "remote/protocol/HttpFetch.h"

#include "remote/protocol/Lines.h"

namespace {

constexpr size_t LongestUrl = 255;

/// The URL after its second slash.
std::string_view HostAndPath(std::string_view url)
{
    const size_t first = url.find('/');
    const size_t second = first == std::string_view::npos ? first : url.find('/', first + 1);
    return second == std::string_view::npos ? "" : url.substr(second + 1);
}

/// Throws when the URL cannot be sent as it stands.
void CheckUrl(std::string_view url)
{
    if (url.size() > LongestUrl)
        throw std::runtime_error("The URL is longer than 255 characters.");
    if (url.find_first_of("\r\n") != std::string_view::npos)
        throw std::runtime_error("The URL holds a line break.");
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
    CheckUrl(url);
    const std::string document = UrlPath(url);
    const std::string request = "GET " + (document.empty() ? "/" : document);
    if (!IsSendable(request))
        throw std::runtime_error("The URL is longer than 255 characters.");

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
