#include "app/html/TagText.h"

#include "platform/base/CodePage.h"
#include "platform/base/Text.h"

#include <charconv>
#include <cstdint>
#include <utility>

std::string LowerCaseTagText(std::string_view text)
{
    std::string result;
    bool inTag = false;
    bool lowering = false;
    for (const char c : text) {
        if (c == '<') {
            inTag = true;
            lowering = !(result.empty() && text.starts_with("<!"));
        } else if (c == '>') {
            inTag = lowering = false;
        } else if (c == '"' && inTag) {
            lowering = !lowering;
        }
        result += lowering ? LowerCaseChar(c) : c;
    }
    return result;
}

std::optional<std::string> EntityByValue(std::string_view value)
{
    std::string_view digits = value.substr(std::min(value.find_first_not_of(' '), value.size()));
    const bool isNegative = digits.starts_with('-');
    digits.remove_prefix(isNegative || digits.starts_with('+') ? 1 : 0);
    const bool isHex = digits.starts_with('$');
    digits.remove_prefix(isHex ? 1 : 0);

    std::uint32_t magnitude = 0;
    const char* const last = digits.data() + digits.size();
    const auto [end, error] = std::from_chars(digits.data(), last, magnitude, isHex ? 16 : 10);
    const std::int64_t number = isNegative ? -std::int64_t{magnitude} : magnitude;
    if (error != std::errc() || end != last || !std::in_range<std::int32_t>(number) || number == -1)
        return std::nullopt;
    return "&#" + std::string(value) + ";";
}

std::string EntityForChar(char byte)
{
    constexpr char divisionSign = '\xF7';
    return byte == divisionSign ? "&#247;" : EntityOfByte(byte);
}
