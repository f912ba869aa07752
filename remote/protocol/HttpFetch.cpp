#include "remote/protocol/HttpFetch.h"

#include "remote/protocol/Lines.h"

namespace {

/// The URL after its second slash.
std::string_view HostAndPath(std::string_view url)
{
    const size_t first = url.find('/');
    const size_t second = first == std::string_view::npos ? first : url.find('/', first + 1);
    return second == std::string_view::npos ? "" : url.substr(second + 1);
}

bool FetchInto(const TPath& path, TSocket& socket, std::string_view request, TProgress& progress,
               TTimeout timeout)
{
    try {
        TFileWriter file(path);
        if (!FtpSendCommand(socket, request, timeout) || !ReceiveFile(socket, file, progress, timeout))
            return false;
        file.Commit();
        return true;
    } catch (const TFileError&) {
        return false;
    }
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
    const std::unique_ptr<TSocket> socket = sockets.TcpConnect(UrlHost(url), options.port, options.timeout);
    if (!socket)
        throw std::runtime_error(ConnectionFailed);

    const auto transferred = [](TByteCount total) { return std::to_string(total) + " bytes transferred"; };
    TProgress progress([&](TByteCount total) { report("Retrieving URL: " + transferred(total)); });
    const std::string document = UrlPath(url);
    if (!FetchInto(path, *socket, "GET " + (document.empty() ? "/" : document), progress, options.timeout))
        throw std::runtime_error(TransferFailed);
    progress.Flush();
    report("Done: " + transferred(progress.Total()));
    return progress.Total();
}
