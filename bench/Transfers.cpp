#include "bench/Measure.h"
#include "bench/Workloads.h"
#include "platform/sockets/Winsock.h"
#include "remote/protocol/FtpClient.h"

namespace {

constexpr size_t FileSize = 200'000'000;
constexpr TFtpMode Mode{.binary = true, .passive = true};

/// Times a transfer that makes a new file.
TTrial Making(const TPath& result, const std::function<void()>& transfer)
{
    return [=] {
        const double time = Milliseconds(transfer);
        Require(file_size(result) == FileSize && remove(result), "transfer the file");
        return time;
    };
}

/// Like curl, from the connection to the logout.
std::function<void()> InSession(const std::function<void(TFtpClient&)>& transfer)
{
    return [transfer] {
        const TWinsock winsock;
        TFtpClient client(winsock.Sockets());
        Require(client.Connect(getenv("VORNIK_VSFTPD")) && client.FtpLogin("ftp", "secret"), "log in");
        transfer(client);
        client.FtpQuit();
    };
}

std::function<void()> Curl(const QString& direction, const QString& local, const QString& remote)
{
    const QString url = "ftp://ftp:secret@" + qEnvironmentVariable("VORNIK_VSFTPD") + "/" + remote;
    return [=] { RunProgram("curl", {"--silent", "--noproxy", "*", direction, local, url}); };
}

} // namespace

void CompareTransfers()
{
    const TPath served = getenv("VORNIK_SERVED");
    const TPath large = served / "large";
    WriteWholeFile(large, std::string(FileSize, 'x'));

    Compare("ftp-get", "ms", 7,
            Making("got", InSession([](TFtpClient& client) { client.FtpGetFile("large", "got", Mode); })),
            Making("got", Curl("--output", "got", "large")));
    Compare(
        "ftp-put", "ms", 7,
        Making(served / "put", InSession([&](TFtpClient& client) { client.FtpPutFile(large, "put", Mode); })),
        Making(served / "put", Curl("--upload-file", large.c_str(), "put")));
}
