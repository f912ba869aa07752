// What FTP and HTTP transfers have in common.
#pragma once

#include "platform/base/FileWriter.h"
#include "platform/sockets/Sockets.h"

#include <functional>

using TByteCount = std::uint64_t;

inline constexpr char ConnectionFailed[] = "Connection failed.";
inline constexpr char TransferFailed[] = "File Transfer Failed.";

/// "10 s", or "200 ms" for what is not whole seconds.
std::string DurationText(TTimeout timeout);
/// Why a wait for the server ended after `timeout`: "The server was silent for 10 s."
std::string SilenceText(TTimeout timeout);

/// Counts the bytes of a transfer, and reports their total no more often than anyone could read it.
class TProgress {
public:
    explicit TProgress(std::function<void(TByteCount)> report) : FReport(std::move(report)) {}

    void Add(size_t bytes);
    /// Reports the total if it has not been yet.
    void Flush();

    TByteCount Total() const { return FTotal; }

private:
    using TClock = std::chrono::steady_clock;

    std::function<void(TByteCount)> FReport;
    TByteCount FTotal = 0;
    TByteCount FReported = 0;
    TClock::time_point FNextReport;
};

/// Writes all that arrives. True when the peer then closed in good order. Throws TFileError.
bool ReceiveFile(TSocket& socket, TFileWriter& file, TProgress& progress, TTimeout timeout);
