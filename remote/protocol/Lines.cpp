/*
 * Sends commands and reads answers as lines over a socket. The reader cuts its lines out of the
 * blocks that the socket gives: what follows a line feed stays in FUnread for the next call, and
 * only when that is empty does it wait for more. A failure stays set, so after one every further
 * read gives nothing.
 */
#include "remote/protocol/Lines.h"

#include <algorithm>

namespace {

using namespace std::string_view_literals;

constexpr std::string_view LineEnd = "\r\n";
constexpr size_t LongestCommandLine = 255;

/// The time left, when that is shorter than the timeout.
TTimeout TimeLeft(TDeadline deadline, TTimeout timeout)
{
    if (!deadline)
        return NoTimeout;
    // Rounded up, so that half a millisecond left is a wait of 1 ms and not yet Late.
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(*deadline - std::chrono::steady_clock::now());
    return !timeout || left < *timeout ? std::optional(left) : NoTimeout;
}

} // namespace

bool IsSendable(std::string_view command)
{
    // With CR LF, 253 characters still fit. The sv literal keeps the NUL in the set.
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
    for (bool ended = false; !ended && !Failed();) {
        if (FUnread.empty()) {
            // A wait that the deadline cuts short, and ends, means that the server was too slow in all.
            const TTimeout left = TimeLeft(deadline, FTimeout);
            if (left && *left <= TTimeout::value_type::zero()) {
                FFailure = TLineFailure::Late;
                break;
            }
            const std::optional<std::string_view> block = FSocket.Receive(left ? left : FTimeout);
            if (!block)
                FFailure = left ? TLineFailure::Late : TLineFailure::Broken;
            FUnread = block.value_or("");
            // A close in the middle of a line gets past this: the text becomes the last line, and
            // a skipped line is still counted.
            if (FUnread.empty() && line.empty() && !skipping)
                return std::nullopt;
        }
        const size_t end = FUnread.find('\n');
        ended = end != std::string_view::npos || FUnread.empty();
        if (!skipping)
            line += FUnread.substr(0, end);
        FUnread.remove_prefix(end == std::string_view::npos ? FUnread.size() : end + 1);
        // A CR still counts here: with a limit of 5, "hello" before CR LF is 6 long, and too long.
        if (line.size() > std::min(longest, LongestLine)) {
            if (FLongLines == TLongLines::Fail)
                FFailure = TLineFailure::TooLong;
            skipping = true;
            line.clear();
        }
        if (ended && skipping && !Failed()) {
            ++FLeftOut;
            skipping = ended = false;
        }
    }
    if (Failed())
        return std::nullopt;
    // Removed only now, as CR and LF may come in different blocks.
    if (line.ends_with('\r'))
        line.pop_back();
    return line;
}
