// Plays the input to the FTP client as a server's words: the replies first, then after each NUL what one data
// connection carries.

#include "remote/protocol/FileNames.h"
#include "remote/protocol/FtpClient.h"
#include "remote/protocol/Listing.h"

#include <algorithm>
#include <cstdlib>

namespace {

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

class TRecordedSocket : public TSocket {
public:
    /// Takes its part off the front of `input`.
    explicit TRecordedSocket(std::string_view& input)
        : FInput(input), FPart(input.substr(0, input.find('\0')))
    {
        input.remove_prefix(std::min(input.size(), FPart.size() + 1));
    }

    /// In small blocks, so that lines are split in all places.
    std::optional<std::string_view> Receive(TTimeout) override
    {
        const std::string_view block = FPart.substr(0, 7);
        FPart.remove_prefix(block.size());
        return block;
    }

    /// Whatever the server has said, each command is one whole line.
    bool Send(std::string_view line, TTimeout) override
    {
        Require(line.size() <= 255 && line.ends_with("\r\n") &&
                line.find_first_of("\r\n") == line.size() - 2);
        return true;
    }

    bool CloseSendingSide() override { return true; }
    void ResetOnClose() override {}
    std::unique_ptr<TSocket> Accept(TTimeout) override { return std::make_unique<TRecordedSocket>(FInput); }
    TEndpoint Local() const override { return {}; }
    TEndpoint Peer() const override { return {}; }

private:
    std::string_view& FInput;
    std::string_view FPart;
};

class TRecordedSockets : public TSockets {
public:
    explicit TRecordedSockets(std::string_view input) : FInput(input) {}

    std::unique_ptr<TSocket> TcpConnect(std::string_view, std::uint16_t, TTimeout) override { return Next(); }
    std::unique_ptr<TSocket> Connect(TEndpoint, TTimeout) override { return Next(); }
    std::unique_ptr<TSocket> Listen(std::uint32_t) override { return Next(); }
    void Cancel() override { FState = TSocketsState::Cancelled; }
    TSocketsState State() const override { return FState; }

private:
    std::unique_ptr<TSocket> Next() { return std::make_unique<TRecordedSocket>(FInput); }

    std::string_view FInput;
    TSocketsState FState = TSocketsState::Running;
};

/// Gives the last directory's name.
std::string CheckNames(const TStrings& lines)
{
    std::string directory;
    for (const std::string& line : lines) {
        const std::string name = ListingFileName(line) + ListingDirName(line);
        Require(line.find(name) != std::string::npos);
        Require(LocalNameForRemote(name).find('/') == std::string::npos);
        if (!ListingDirName(line).empty())
            directory = name;
    }
    return directory;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    Require(PassivePort(input) != 0);

    TRecordedSockets sockets(input);
    TFtpClient client(sockets);
    client.Connect("server");
    client.FtpLogin("ann", "secret");
    TStrings lines;
    for (const bool passive : {true, false})
        client.FtpList(CheckNames(lines), lines, passive);
    CheckNames(lines);
    client.FtpQuit();
    return 0;
}
