#include "remote/protocol/Lines.h"

#include <algorithm>

namespace {

using namespace std::string_view_literals;

constexpr std::string_view LineEnd = "\r\n";
constexpr size_t LongestCommandLine = 255;

/// The shorter of the timeout and the time left.
TTimeout WaitUntil(TDeadline deadline, TTimeout timeout)
{
    if (!deadline)
        return timeout;
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(*deadline - std::chrono::steady_clock::now());
    return timeout ? std::min(*timeout, left) : left;
}

} // namespace

bool IsSendable(std::string_view command)
{
    return command.size() + LineEnd.size() <= LongestCommandLine &&
           command.find_first_of("\r\n\0"sv) == std::string_view::npos;
}

bool FtpSendCommand(TSocket& socket, std::string_view command, TTimeout timeout)
{
    return IsSendable(command) && socket.Send(std::string(command).append(LineEnd), timeout);
}

std::optional<std::string> TLineReader::FtpReadLine(size_t longest, TDeadline deadline)
{
    std::string line;
    bool skipping = false; // the rest of a line that is too long
    for (bool ended = false; !ended && !FFailed;) {
        if (FUnread.empty()) {
            const TTimeout timeout = WaitUntil(deadline, FTimeout);
            if (timeout && *timeout <= TTimeout::value_type::zero()) {
                FFailed = true;
                break;
            }
            const std::optional<std::string_view> block = FSocket.Receive(timeout);
            FFailed = !block;
            FUnread = block.value_or("");
            if (FUnread.empty() && line.empty() && !skipping)
                return std::nullopt;
        }
        const size_t end = FUnread.find('\n');
        ended = end != std::string_view::npos || FUnread.empty();
        if (!skipping)
            line += FUnread.substr(0, end);
        FUnread.remove_prefix(end == std::string_view::npos ? FUnread.size() : end + 1);
        if (line.size() > std::min(longest, LongestLine)) {
            FFailed = FLongLines == TLongLines::Fail;
            skipping = true;
            line.clear();
        }
        if (ended && skipping && !FFailed) {
            ++FLeftOut;
            skipping = ended = false;
        }
    }
    if (FFailed)
        return std::nullopt;
    if (line.ends_with('\r'))
        line.pop_back();
    return line;
}
