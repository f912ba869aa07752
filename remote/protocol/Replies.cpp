#include "remote/protocol/Replies.h"

#include "platform/base/Text.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace {

constexpr size_t LongestReply = 1024 * 1024;
constexpr std::string_view Digits = "0123456789";

int ReplyCode(std::string_view line)
{
    const bool hasCode = line.size() >= 3 && line.find_first_not_of(Digits) >= 3;
    return hasCode ? std::stoi(std::string(line.substr(0, 3))) : 0;
}

} // namespace

std::optional<TReply> FtpReadReply(TLineReader& lines)
{
    std::optional<std::string> line = lines.FtpReadLine();
    if (!line)
        return std::nullopt;
    const int code = ReplyCode(*line);
    if (code != 0 && line->size() > 3 && (*line)[3] == '-') {
        const std::string digits = line->substr(0, 3);
        for (size_t size = 0; *line != digits && !line->starts_with(digits + ' '); size += line->size() + 1) {
            line = lines.FtpReadLine();
            if (!line || size > LongestReply)
                return std::nullopt;
        }
    }
    return TReply{code, std::move(*line)};
}

std::optional<std::uint16_t> PassivePort(std::string_view reply)
{
    // Servers word this reply freely, so the numbers are found from the first comma that follows a digit.
    const auto comma = std::ranges::adjacent_find(
        reply, [](char a, char b) { return b == ',' && Digits.find(a) != std::string_view::npos; });
    reply.remove_prefix(reply.find_last_not_of("-0123456789", comma - reply.begin()) + 1);

    std::array<std::uint8_t, 6> numbers{};
    for (std::uint8_t& number : numbers) {
        reply = Trimmed(reply);
        const auto [end, error] = std::from_chars(reply.data(), reply.data() + reply.size(), number);
        reply.remove_prefix(end - reply.data());
        if (error != std::errc() || reply.starts_with(',') == (&number == &numbers.back()))
            return std::nullopt;
        reply.remove_prefix(reply.empty() ? 0 : 1);
    }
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
