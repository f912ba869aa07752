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

/// Whether a UTF-8 character beyond ASCII, escaped or not, starts the text.
bool StartsWide(std::string_view text, TCodePage codePage)
{
    const size_t start = text.size() > 1 && text.front() == '\\' ? 1 : 0;
    return codePage == TCodePage::Utf8 && Utf8Length(text.substr(start)) > 1;
}

/// In UTF-8, a character beyond ASCII is taken whole; anything else as in Windows-1252.
char32_t TakeWide(std::string_view& text, TCodePage codePage)
{
    if (!StartsWide(text, codePage))
        return TakeCharacter(text);
    Skip(text, '\\');
    const TDecoded decoded = DecodeCharacter(text, 0, codePage);
    text.remove_prefix(decoded.length);
    return decoded.character;
}

/// What follows a "[", up to and with its "]". Up to code 255 a set looks at the low seven bits of a
/// character only.
void TakeSet(std::string_view& text, TCodePage codePage, TCharacters& set,
             std::vector<std::pair<char32_t, char32_t>>& wide)
{
    const auto add = [&](char32_t low, char32_t high) {
        for (char32_t code = low; code <= std::min<char32_t>(high, 0xFF); ++code)
            set.set(code & 0x7F).set(code | 0x80);
        if (high > 0xFF)
            wide.emplace_back(std::max<char32_t>(low, 0x100), high);
    };
    const bool isInverted = Skip(text, '^');
    const char* const start = text.data();
    std::optional<char32_t> previous;
    while (!text.empty() && !Skip(text, ']')) {
        const bool isRange = text[0] == '-' && text.data() != start && text.size() > 1 && text[1] != ']';
        if (!isRange) {
            const bool isWide = StartsWide(text, codePage);
            const char32_t character = TakeWide(text, codePage);
            add(character, character);
            // The start of a range is the byte in front of the hyphen, even when that ends an escape.
            previous = isWide ? character : static_cast<unsigned char>(text.data()[-1]);
            continue;
        }
        text.remove_prefix(1);
        const char32_t next = codePage == TCodePage::Utf8 && Utf8Length(text) > 1
                                  ? TakeWide(text, codePage)
                                  : static_cast<unsigned char>(TakeByte(text));
        const char32_t other = previous.value_or(0);
        add(std::min(other, next), std::max(other, next));
    }
    if (isInverted)
        set.flip();
}

} // namespace

bool TRegexp::TElement::Fits(char32_t character) const
{
    if (character <= 0xFF)
        return characters[character];
    const bool isListed = std::ranges::any_of(wide, [character](const auto& range) {
        return range.first <= character && character <= range.second;
    });
    return isListed != isInverted;
}

std::optional<TRegexp> TRegexp::Compile(std::string_view expression, TCodePage codePage)
{
    if (expression.empty())
        return std::nullopt;

    TRegexp regexp;
    regexp.FCodePage = codePage;
    regexp.FAtStart = Skip(expression, '^');
    int size = regexp.FAtStart ? 1 : 0;
    while (!expression.empty() && expression != "$") {
        if (expression.find_first_of("*+?") == 0)
            return std::nullopt; // nothing to repeat

        TElement element;
        size += expression.starts_with('[') ? SetSize : 1;
        if (Skip(expression, '[')) {
            element.isInverted = expression.starts_with('^');
            TakeSet(expression, codePage, element.characters, element.wide);
        } else if (Skip(expression, '.')) {
            element.characters.set();
            element.isInverted = true;
        } else if (const char32_t character = TakeWide(expression, codePage); character > 0xFF) {
            element.wide.emplace_back(character, character);
        } else {
            element.characters.set(character);
        }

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

    // Each character, by where it begins: its code and where the next one begins. A column inside a character
    // begins no match.
    std::vector<TDecoded> characters(length);
    std::vector<bool> isStart(length + 1, FCodePage == TCodePage::Windows1252);
    isStart[length] = true;
    for (int column = 0; column < length; column += characters[column].length) {
        characters[column] = FCodePage == TCodePage::Windows1252
                                 ? TDecoded{static_cast<unsigned char>(line[column]), 1}
                                 : DecodeCharacter(line, column, FCodePage);
        isStart[column] = true;
    }

    std::vector<int> restEnds(length + 1);
    for (auto element = FElements.rbegin(); element != FElements.rend(); ++element) {
        ends.swap(restEnds);
        for (int column = length; column >= 0; --column) {
            if (!isStart[column])
                continue;
            const bool fits = column < length && element->Fits(characters[column].character);
            const int next = column < length ? column + characters[column].length : column;
            if (element->repeat == TRepeat::Any)
                ends[column] = fits && ends[next] != none ? ends[next] : restEnds[column];
            else if (fits) // "?" never gives its character back
                ends[column] = restEnds[next];
            else
                ends[column] = element->repeat == TRepeat::Optional ? restEnds[column] : none;
        }
    }

    for (int column = 0; column <= (FAtStart ? 0 : length); ++column) {
        if (isStart[column] && ends[column] != none)
            return TMatch{column, ends[column] - column};
    }
    return std::nullopt;
}
