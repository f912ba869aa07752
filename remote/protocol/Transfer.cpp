#include "remote/protocol/Transfer.h"

namespace {

constexpr std::chrono::milliseconds TimeBetweenReports(100);
constexpr size_t BytesThatTellBinary = 8 * 1024;

} // namespace

std::string SilenceText(TTimeout timeout)
{
    const auto time = timeout.value_or(std::chrono::milliseconds::zero());
    const std::string duration = time.count() % 1000 == 0 ? std::to_string(time.count() / 1000) + " s"
                                                          : std::to_string(time.count()) + " ms";
    return "The server was silent for " + duration + ".";
}

void TProgress::Add(size_t bytes)
{
    FTotal += bytes;
    if (TClock::now() >= FNextReport)
        Flush();
}

void TProgress::Flush()
{
    if (std::exchange(FReported, FTotal) == FTotal)
        return;
    FNextReport = TClock::now() + TimeBetweenReports;
    FReport(FTotal);
}

bool HoldsBinaryData(const TPath& path)
{
    std::error_code error;
    // Opening a pipe or a device would wait, or worse.
    if (!std::filesystem::is_regular_file(path, error))
        return false;
    try {
        TFileReader file(path);
        for (size_t read = 0; read < BytesThatTellBinary;) {
            const std::string_view block = file.Read().substr(0, BytesThatTellBinary - read);
            if (block.empty())
                break;
            if (block.find('\0') != std::string_view::npos)
                return true;
            read += block.size();
        }
    } catch (const TFileError&) {
    }
    return false;
}

bool ReceiveFile(TSocket& socket, TFileWriter& file, TProgress& progress, TTimeout timeout)
{
    while (const std::optional<std::string_view> block = socket.Receive(timeout)) {
        if (block->empty())
            return true;
        file.Write(*block);
        progress.Add(block->size());
    }
    return false;
}
