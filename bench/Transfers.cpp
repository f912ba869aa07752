/*
 * Times the FTP client against curl, and the reading of its saved configurations against
 * QSettings. CompareTransfers first writes the input that both sides share, then hands Compare two
 * callables that each return milliseconds. InSession and Curl build bare transfers, and Making
 * turns either into a trial that also checks the result. The server's address and its folder come
 * from VORNIK_VSFTPD and VORNIK_SERVED, which must be set.
 */
#include "bench/Measure.h"
#include "bench/Workloads.h"
#include "platform/base/SettingsFile.h"
#include "platform/sockets/Winsock.h"
#include "remote/protocol/FtpClient.h"
#include "remote/protocol/FtpSettings.h"

#include <QSettings>

namespace {

constexpr size_t FileSize = 200'000'000;
constexpr TFtpMode Mode{.binary = true, .passive = true};

/// Times a transfer that makes a new file.
TTrial Making(const TPath& result, const std::function<void()>& transfer)
{
    return [=] {
        const double time = Milliseconds(transfer);
        // Outside the measured time. Removing the file lets the next trial make it anew, and the
        // size shows up a transfer that broke off, since InSession drops what the transfer
        // returns.
        Require(file_size(result) == FileSize && remove(result), "transfer the file");
        return time;
    };
}

/// Like curl, from the connection to the logout.
std::function<void()> InSession(const std::function<void(TFtpClient&)>& transfer)
{
    return [transfer] {
        // Declared ahead of the client that uses its sockets, and so destroyed after it.
        const TWinsock winsock;
        TFtpClient client(winsock.Sockets());
        Require(client.Connect(getenv("VORNIK_VSFTPD")) && client.FtpLogin("ftp", "secret"), "log in");
        transfer(client);
        client.FtpQuit();
    };
}

// The direction is the curl option that takes the local path: "--output" fetches, "--upload-file"
// sends.
std::function<void()> Curl(const QString& direction, const QString& local, const QString& remote)
{
    const QString url = "ftp://ftp:secret@" + qEnvironmentVariable("VORNIK_VSFTPD") + "/" + remote;
    return [=] { RunProgram("curl", {"--silent", "--noproxy", "*", direction, local, url}); };
}

} // namespace

void CompareTransfers()
{
    // Many saved configurations, against Qt's own reader of the same file.
    constexpr int configurations = 30'000;
    // Absolute, because the XDG rules have relative paths ignored.
    const TPath folder = std::filesystem::absolute("bench-settings");
    setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    {
        std::string names = "[FTPCfg]\r\n";
        std::string sections;
        // For 0 this adds "0=server 0" to the list and a section [FTPCfg:server 0]. The numbers
        // must run without a gap, as the QSettings loop below stops at the first one missing.
        for (int i = 0; i < configurations; ++i) {
            names += std::to_string(i) + "=server " + std::to_string(i) + "\r\n";
            sections += "\r\n[FTPCfg:server " + std::to_string(i) + "]\r\nHost=host\r\nUsername=ann\r\n" +
                        "Password=xyz\r\nDir=/web\r\n";
        }
        create_directories(SettingsFolder());
        WriteWholeFile(SettingsFolder() / SettingsFileName, names + sections);
    }
    Compare(
        "ftp-configurations", "ms", 7,
        [] {
            return Milliseconds([] { Require(ConfigNames().size() == configurations, "read the names"); });
        },
        [&] {
            return Milliseconds([&] {
                QSettings settings(QString::fromStdString((SettingsFolder() / SettingsFileName).string()),
                                   QSettings::IniFormat);
                settings.beginGroup("FTPCfg");
                QStringList names;
                for (int i = 0; settings.contains(QString::number(i)); ++i)
                    names << settings.value(QString::number(i)).toString();
                Require(names.size() == configurations, "read the names with QSettings");
            });
        });
    remove_all(folder);

    const TPath served = getenv("VORNIK_SERVED");
    const TPath large = served / "large";
    // Both downloads fetch this file by its served name, and both uploads read it by its local
    // path.
    WriteWholeFile(large, std::string(FileSize, 'x'));

    Compare("ftp-get", "ms", 7,
            Making("got", InSession([](TFtpClient& client) { client.FtpGetFile("large", "got", Mode); })),
            Making("got", Curl("--output", "got", "large")));
    Compare(
        "ftp-put", "ms", 7,
        Making(served / "put", InSession([&](TFtpClient& client) { client.FtpPutFile(large, "put", Mode); })),
        Making(served / "put", Curl("--upload-file", large.c_str(), "put")));
}
