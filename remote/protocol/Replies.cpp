/*
 * Reads FTP replies line by line and picks values out of their text. FtpReadReply takes its lines
 * from a TLineReader under one deadline and one byte budget, which the skipped lines use up too.
 * PassivePort and QuotedText work on text alone.
 */
#include "remote/protocol/Replies.h"

#include "platform/base/Text.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace {

constexpr std::string_view Digits = "0123456789";

bool HasCode(std::string_view line)
{
    return line.size() >= 3 && line.find_first_not_of(Digits) >= 3;
}

/// Of a reader that has given nothing.
TNoReply WhyNoReply(const TLineReader& lines, size_t used)
{
    switch (lines.Failure()) {
    case TLineFailure::None: return TNoReply::Closed;
    case TLineFailure::Broken: return TNoReply::Broken;
    case TLineFailure::Late: return TNoReply::Late;
    case TLineFailure::TooLong: break;
    }
    // The reader may take only what remains of the budget, so with nothing used the line was too
    // long by itself.
    return used == 0 ? TNoReply::LineTooLong : TNoReply::TooLong;
}

} // namespace

std::optional<TReply> FtpReadReply(TLineReader& lines, const TReplyLimits& limits, TNoReply* why)
{
    const TDeadline deadline =
        limits.time ? std::optional(std::chrono::steady_clock::now() + *limits.time) : std::nullopt;
    size_t used = 0;
    std::optional<std::string> line;
    const auto readLine = [&] {
        line = lines.FtpReadLine(limits.bytes - used, deadline);
        if (!line && why)
            *why = WhyNoReply(lines, used);
        // One more for the line end, so a line that just fits the rest goes over by one. Reading
        // then stops, which keeps the subtraction above from wrapping.
        used += line ? line->size() + 1 : 0;
        if (line && used > limits.bytes && why)
            *why = TNoReply::TooLong;
        return line && used <= limits.bytes;
    };

    // Some servers break a long line of a reply with line ends, so the rest of it follows without a code.
    do {
        if (!readLine())
            return std::nullopt;
    } while (!HasCode(*line));
    const std::string code = line->substr(0, 3);
    // "230-Hello" runs on to "230 Done" or a bare "230"; a line "220 x" between them is only text.
    if (line->size() > 3 && (*line)[3] == '-') {
        do {
            if (!readLine())
                return std::nullopt;
        } while (*line != code && !line->starts_with(code + ' '));
    }
    return TReply{std::stoi(code), std::move(*line)};
}

std::optional<std::uint16_t> PassivePort(std::string_view reply)
{
    // Servers word this reply freely, so the numbers are found from the first comma that follows a digit.
    const auto comma = std::ranges::adjacent_find(
        reply, [](char a, char b) { return b == ',' && Digits.find(a) != std::string_view::npos; });
    // The iterator stands on the digit before the comma. In "Mode (192,0,2,1,4,1)" all up to the
    // bracket goes. A minus sign stays, so that from_chars rejects it.
    reply.remove_prefix(reply.find_last_not_of("-0123456789", comma - reply.begin()) + 1);

    std::array<std::uint8_t, 6> numbers{};
    for (std::uint8_t& number : numbers) {
        reply = Trimmed(reply);
        const auto [end, error] = std::from_chars(reply.data(), reply.data() + reply.size(), number);
        reply.remove_prefix(end - reply.data());
        // A comma must follow each of the first five numbers, and must not follow the sixth. A
        // number such as 256 is an error of from_chars.
        if (error != std::errc() || reply.starts_with(',') == (&number == &numbers.back()))
            return std::nullopt;
        reply.remove_prefix(reply.empty() ? 0 : 1);
    }
    // The numbers 4 and 1 give 4 * 256 + 1 = 1025.
    const std::uint16_t port = numbers[4] * 256 + numbers[5];
    return port != 0 ? std::optional(port) : std::nullopt;
}

std::string QuotedText(std::string_view text)
{
    const size_t open = text.find('"');
    if (open == std::string_view::npos)
        return {};
    text.remove_prefix(open + 1);
    return std::string(text.substr(0, text.find('"')));
}
