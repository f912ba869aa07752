#include "editlib/tools/Regexp.h"

#include "platform/base/Text.h"

#include <algorithm>
#include <charconv>

namespace {

using TCharacters = std::bitset<256>;

// The dialect limits the size of an expression, counting a set as 17 and anything else as 1.
constexpr int LargestSize = 127;
constexpr int SetSize = 17;

bool Skip(std::string_view& text, char c)
{
    const bool isThere = text.starts_with(c);
    text.remove_prefix(isThere ? 1 : 0);
    return isThere;
}

char TakeByte(std::string_view& text)
{
    const char c = text.front();
    text.remove_prefix(1);
    return c;
}

/// A character code of one to three digits.
std::optional<char> TakeCode(std::string_view& text, int base)
{
    unsigned code = 0;
    const std::string_view digits = text.substr(0, 3);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), code, base);
    text.remove_prefix(end - digits.data());
    return error == std::errc() ? std::optional(static_cast<char>(code)) : std::nullopt;
}

/// An ordinary character, or an escape.
unsigned char TakeCharacter(std::string_view& text)
{
    const char first = TakeByte(text);
    if (first != '\\' || text.empty())
        return first;
    if (const std::optional<char> code = TakeCode(text, 8))
        return *code;

    const char escaped = TakeByte(text);
    switch (LowerCaseChar(escaped)) {
    case 'b': return '\b';
    case 'e': return 27;
    case 'f': return '\f';
    case 'n': return '\n';
    case 'r': return '\r';
    case 's': return ' ';
    case 't': return '\t';
    case 'x': return TakeCode(text, 16).value_or(escaped);
    case '^': return text.empty() ? escaped : UpperCaseChar(TakeByte(text)) - '@';
    default: return escaped;
    }
}

/// What follows a "[", up to and with its "]". A set looks at the low seven bits of a character only.
TCharacters TakeSet(std::string_view& text)
{
    TCharacters set;
    const auto add = [&set](int code) { set.set(code & 0x7F).set(code | 0x80); };
    const bool isInverted = Skip(text, '^');
    const char* const start = text.data();
    while (!text.empty() && !Skip(text, ']')) {
        const bool isRange = text[0] == '-' && text.data() != start && text.size() > 1 && text[1] != ']';
        if (!isRange) {
            add(TakeCharacter(text));
            continue;
        }
        const auto [low, high] = std::minmax<unsigned char>(
            {static_cast<unsigned char>(text.data()[-1]), static_cast<unsigned char>(text[1])});
        for (int code = low; code <= high; ++code)
            add(code);
        text.remove_prefix(2);
    }
    return isInverted ? ~set : set;
}

} // namespace

std::optional<TRegexp> TRegexp::Compile(std::string_view expression)
{
    if (expression.empty())
        return std::nullopt;

    TRegexp regexp;
    regexp.FAtStart = Skip(expression, '^');
    int size = regexp.FAtStart ? 1 : 0;
    while (!expression.empty() && expression != "$") {
        if (expression.find_first_of("*+?") == 0)
            return std::nullopt; // nothing to repeat

        TElement element;
        size += expression.starts_with('[') ? SetSize : 1;
        if (Skip(expression, '['))
            element.characters = TakeSet(expression);
        else if (Skip(expression, '.'))
            element.characters.set();
        else
            element.characters.set(TakeCharacter(expression));

        if (expression.find_first_of("*+?") == 0) {
            const char closure = TakeByte(expression);
            if (closure == '+')
                regexp.FElements.push_back(element); // "a+" is "aa*"
            element.repeat = closure == '?' ? TRepeat::Optional : TRepeat::Any;
            ++size;
        }
        regexp.FElements.push_back(element);
    }
    regexp.FAtEnd = !expression.empty();
    size += regexp.FAtEnd ? 1 : 0;
    return size <= LargestSize ? std::optional(regexp) : std::nullopt;
}

std::optional<TMatch> TRegexp::Find(std::string_view line) const
{
    if (line.empty() && !FElements.empty())
        return std::nullopt;

    // Rather than try and back up, work from the last element to the first. After each, ends[column] is where
    // the match of the elements so far ends when it starts at that column.
    constexpr int none = -1;
    const int length = static_cast<int>(line.size());
    std::vector<int> ends(length + 1);
    for (int column = 0; column <= length; ++column)
        ends[column] = !FAtEnd || column == length ? column : none;

    std::vector<int> restEnds(length + 1);
    for (auto element = FElements.rbegin(); element != FElements.rend(); ++element) {
        ends.swap(restEnds);
        for (int column = length; column >= 0; --column) {
            const bool fits =
                column < length && element->characters[static_cast<unsigned char>(line[column])];
            if (element->repeat == TRepeat::Any)
                ends[column] = fits && ends[column + 1] != none ? ends[column + 1] : restEnds[column];
            else if (fits) // "?" never gives its character back
                ends[column] = restEnds[column + 1];
            else
                ends[column] = element->repeat == TRepeat::Optional ? restEnds[column] : none;
        }
    }

    for (int column = 0; column <= (FAtStart ? 0 : length); ++column) {
        if (ends[column] != none)
            return TMatch{column, ends[column] - column};
    }
    return std::nullopt;
}
