/*
 * Works on single bytes and knows nothing of encodings, so bytes outside ASCII pass through case
 * folding unchanged. SplitLines repeats TakeLine until the text is used up, and JoinLines puts an
 * ending after each line, the last included.
 */
#include "platform/base/Text.h"

#include <algorithm>
#include <charconv>

std::string LowerCase(std::string_view text)
{
    std::string result(text);
    std::ranges::transform(result, result.begin(), LowerCaseChar);
    return result;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, {}, LowerCaseChar, LowerCaseChar);
}

bool EndsWithIgnoringCase(std::string_view text, std::string_view end)
{
    // The size test comes first because the subtraction would wrap around for a shorter text.
    return text.size() >= end.size() && EqualsIgnoringCase(text.substr(text.size() - end.size()), end);
}

std::string_view Trimmed(std::string_view text)
{
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    // For "  ab " the first is 2 and the last 3, so the length is 2.
    return text.substr(first, text.find_last_not_of(" \t") + 1 - first);
}

std::string_view TakeLine(std::string_view& text)
{
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (end == std::string_view::npos) {
        text = {};
        return line;
    }
    text.remove_prefix(end + 1);
    // A CR goes only together with an LF; a last line without LF keeps its CR.
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    return line;
}

TStrings SplitLines(std::string_view text)
{
    TStrings lines;
    while (!text.empty())
        lines.emplace_back(TakeLine(text));
    return lines;
}

std::string JoinLines(const TStrings& lines, std::string_view lineEnd)
{
    std::string text;
    for (const std::string& line : lines)
        text.append(line).append(lineEnd);
    return text;
}

std::string WithoutTags(std::string_view text, bool& inTag)
{
    std::string kept;
    for (const char c : text) {
        // Set before the test and cleared after it, so both brackets are dropped: "a<b>c" gives
        // "ac". A ">" outside a tag stays.
        inTag = inTag || c == '<';
        if (!inTag)
            kept += c;
        inTag = inTag && c != '>';
    }
    return kept;
}

std::string PercentEncoded(std::string_view text, std::string_view keep)
{
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string result;
    for (const char c : text) {
        const bool isLetter = LowerCaseChar(c) != UpperCaseChar(c);
        // A plain char may be negative and would give a wrong index into `digits`; byte 0xE9
        // becomes "%E9".
        const auto code = static_cast<unsigned char>(c);
        if (isLetter || (c >= '0' && c <= '9') || keep.find(c) != std::string_view::npos)
            result += c;
        else
            result += {'%', digits[code / 16], digits[code % 16]};
    }
    return result;
}

std::string PercentDecoded(std::string_view text)
{
    std::string result;
    while (!text.empty()) {
        unsigned char code = 0;
        // Both digits must parse: "%41" gives "A", while "%4G" stays as it is.
        const bool isEscape = text.size() >= 3 && text[0] == '%' &&
                              std::from_chars(&text[1], text.data() + 3, code, 16).ptr == text.data() + 3;
        result += isEscape ? static_cast<char>(code) : text[0];
        text.remove_prefix(isEscape ? 3 : 1);
    }
    return result;
}
