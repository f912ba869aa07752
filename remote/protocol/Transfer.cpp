/*
 * Words the time-outs, paces the progress reports and copies what a socket receives into a file.
 */
#include "remote/protocol/Transfer.h"

namespace {

constexpr std::chrono::milliseconds TimeBetweenReports(100);

} // namespace

std::string DurationText(TTimeout timeout)
{
    const auto time = timeout.value_or(std::chrono::milliseconds::zero());
    return time.count() % 1000 == 0 ? std::to_string(time.count() / 1000) + " s"
                                    : std::to_string(time.count()) + " ms";
}

std::string SilenceText(TTimeout timeout)
{
    return "The server was silent for " + DurationText(timeout) + ".";
}

void TProgress::Add(size_t bytes)
{
    FTotal += bytes;
    if (TClock::now() >= FNextReport)
        Flush();
}

void TProgress::Flush()
{
    // A total of zero is never reported, as FReported starts there too.
    if (std::exchange(FReported, FTotal) == FTotal)
        return;
    FNextReport = TClock::now() + TimeBetweenReports;
    FReport(FTotal);
}

bool ReceiveFile(TSocket& socket, TFileWriter& file, TProgress& progress, TTimeout timeout)
{
    // Progress is not flushed and the file not committed here: both are left to the caller, who
    // learns from the result whether the end was in good order.
    while (const std::optional<std::string_view> block = socket.Receive(timeout)) {
        if (block->empty())
            return true;
        file.Write(*block);
        progress.Add(block->size());
    }
    return false;
}
