#include "platform/base/GraphemeClusters.h"

#include "platform/base/CodePage.h"

#include <unicode/ubrk.h>
#include <unicode/uchar.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

// The rule is Unicode's, as ICU's character break iterator runs it. Asked where a cluster ends, the iterator
// reads only the stretch from its start to the first place where no rule could join two neighbours, so a
// step costs the same in a long line as in a short one, and in every script. A start is looked for from such
// a place in front of it, read forward from there: the starts always agree with the ends.

namespace {

size_t CharacterAfter(std::string_view text, size_t at)
{
    return at + CharacterLength(text, at, TCodePage::Utf8);
}

size_t CharacterBefore(std::string_view text, size_t at)
{
    return CharacterStart(text, at - 1, TCodePage::Utf8);
}

char32_t CharacterAt(std::string_view text, size_t at)
{
    return DecodeCharacter(text, at, TCodePage::Utf8).character;
}

int BreakClass(char32_t character)
{
    return u_getIntPropertyValue(static_cast<UChar32>(character), UCHAR_GRAPHEME_CLUSTER_BREAK);
}

bool IsPictographic(char32_t character)
{
    return u_hasBinaryProperty(static_cast<UChar32>(character), UCHAR_EXTENDED_PICTOGRAPHIC) != 0;
}

/// U+1F1E6 to U+1F1FF, four bytes each: two of them make a flag.
bool IsRegionalIndicatorAt(std::string_view text, size_t at)
{
    return at + 4 <= text.size() && text[at] == '\xF0' && text[at + 1] == '\x9F' && text[at + 2] == '\x87' &&
           static_cast<unsigned char>(text[at + 3]) - 0xA6U < 26;
}

/// Where the run of regional indicators in front of `end` begins. They pair from the start of their run, and
/// a line of flags is one long run, so this looks at two indicators at a time: F0 9F 87 and a last byte from
/// A6 to BF, read as a little-endian word.
size_t RunOfIndicatorsBefore(std::string_view text, size_t end)
{
    if constexpr (std::endian::native == std::endian::little) {
        constexpr std::uint64_t leads = 0x00FFFFFF00FFFFFF;
        constexpr std::uint64_t lead = 0x00879FF000879FF0;
        for (std::uint64_t pair = 0; end >= 8; end -= 8) {
            std::memcpy(&pair, text.data() + end - 8, sizeof pair);
            if ((pair & leads) != lead || ((pair >> 24) & 0xFF) - 0xA6 >= 26 || (pair >> 56) - 0xA6 >= 26)
                break;
        }
    }
    while (end >= 4 && IsRegionalIndicatorAt(text, end - 4))
        end -= 4;
    return end;
}

/// Whether any rule could join the character that begins at `before` to the one at `at` that follows it.
/// Every rule looks at the two neighbours alone but three: an emoji, accents and a joiner join the emoji
/// after them, which is looked at here; a consonant, a virama and marks join the consonant after them in the
/// scripts of India that write conjuncts so (Devanagari to Malayalam), which is left to the iterator; and
/// regional indicators pair from the start of their run, which the callers count. Where this says no, a
/// cluster surely ends.
bool MayJoin(std::string_view text, size_t before, size_t at)
{
    const char32_t first = CharacterAt(text, before);
    const char32_t second = CharacterAt(text, at);
    const int left = BreakClass(first);
    const int right = BreakClass(second);
    if (left == U_GCB_CR)
        return right == U_GCB_LF;
    if (left == U_GCB_CONTROL || left == U_GCB_LF || right == U_GCB_CONTROL || right == U_GCB_CR ||
        right == U_GCB_LF)
        return false;
    if (right == U_GCB_EXTEND || right == U_GCB_ZWJ || right == U_GCB_SPACING_MARK || left == U_GCB_PREPEND)
        return true;
    if ((left == U_GCB_EXTEND || left == U_GCB_ZWJ) && second >= 0x900 && second < 0xE00)
        return true;
    switch (left) {
    case U_GCB_L: return right == U_GCB_L || right == U_GCB_V || right == U_GCB_LV || right == U_GCB_LVT;
    case U_GCB_LV:
    case U_GCB_V: return right == U_GCB_V || right == U_GCB_T;
    case U_GCB_LVT:
    case U_GCB_T: return right == U_GCB_T;
    case U_GCB_REGIONAL_INDICATOR: return right == U_GCB_REGIONAL_INDICATOR;
    case U_GCB_ZWJ:
        if (!IsPictographic(second))
            return false;
        // Only what belongs to the cluster of the joiner lies between it and the emoji in front of it.
        for (size_t place = before; place > 0;) {
            place = CharacterBefore(text, place);
            const char32_t character = CharacterAt(text, place);
            if (IsPictographic(character))
                return true;
            if (BreakClass(character) != U_GCB_EXTEND)
                return false;
        }
        return false;
    default: return false;
    }
}

/// One iterator for the whole program, given a stretch of text at a time.
class TReader {
public:
    TReader()
    {
        UErrorCode status = U_ZERO_ERROR;
        FIterator.reset(ubrk_open(UBRK_CHARACTER, "", nullptr, 0, &status));
        if (U_FAILURE(status))
            FIterator.reset();
    }

    /// Where the cluster that begins at `at` ends, if it ends short of `end`, or `end` is sure to end one.
    size_t EndOf(std::string_view text, size_t at, size_t end, bool endsOne)
    {
        FUnits.clear();
        FColumns.clear();
        for (size_t column = at; column < end;) {
            const TDecoded decoded = DecodeCharacter(text, column, TCodePage::Utf8);
            if (decoded.character < 0x10000) {
                FUnits.push_back(static_cast<char16_t>(decoded.character));
            } else {
                FUnits.push_back(static_cast<char16_t>(0xD7C0 + (decoded.character >> 10)));
                FUnits.push_back(static_cast<char16_t>(0xDC00 | (decoded.character & 0x3FF)));
            }
            FColumns.resize(FUnits.size(), column);
            column += decoded.length;
        }
        FColumns.push_back(end);
        if (!FIterator)
            return CharacterAfter(text, at); // without ICU's data each character is a cluster
        UErrorCode status = U_ZERO_ERROR;
        ubrk_setText(FIterator.get(), FUnits.data(), static_cast<int32_t>(FUnits.size()), &status);
        const int32_t next = ubrk_following(FIterator.get(), 0);
        if (next != UBRK_DONE && static_cast<size_t>(next) < FUnits.size())
            return FColumns[next];
        return endsOne ? end : std::string_view::npos;
    }

private:
    struct TClose {
        void operator()(UBreakIterator* iterator) const { ubrk_close(iterator); }
    };
    std::unique_ptr<UBreakIterator, TClose> FIterator;
    std::u16string FUnits;
    std::vector<size_t> FColumns; ///< of each unit, and of the stretch's end
};

/// Where the cluster that begins at `at` ends, as the iterator reads it. What it is given ends where no rule
/// could join two neighbours, or, in a long cluster, doubles until it holds the whole of it.
size_t ReadEnd(std::string_view text, size_t at)
{
    thread_local TReader reader;
    for (size_t room = 32;; room *= 2) {
        size_t last = at;
        size_t end = CharacterAfter(text, at);
        bool isSure = end == text.size();
        while (!isSure && end - at < room) {
            if (!MayJoin(text, last, end)) {
                isSure = true;
                break;
            }
            last = end;
            end = CharacterAfter(text, end);
            isSure = end == text.size();
        }
        if (const size_t found = reader.EndOf(text, at, end, isSure); found != std::string_view::npos)
            return found;
    }
}

/// A place at or in front of the character at `at` where a cluster surely begins, whatever came before.
size_t SureStartBefore(std::string_view text, size_t at)
{
    for (size_t place = at; place > 0;) {
        const size_t before = CharacterBefore(text, place);
        if (IsRegionalIndicatorAt(text, before) && IsRegionalIndicatorAt(text, place)) {
            const size_t count = (place - RunOfIndicatorsBefore(text, place)) / 4;
            if (count % 2 == 0)
                return place;
            if (count > 1)
                return before;
        } else if (IsCertainBoundary(text, place) || !MayJoin(text, before, place)) {
            return place;
        }
        place = before;
    }
    return 0;
}

} // namespace

bool IsCertainBoundary(std::string_view text, size_t at)
{
    if (at == 0 || at >= text.size())
        return true;
    const size_t before = CharacterBefore(text, at);
    return NeverJoins(CharacterAt(text, at)) && NeverJoins(CharacterAt(text, before)) &&
           (text[before] != '\r' || text[at] != '\n');
}

size_t GraphemeStart(std::string_view text, size_t at)
{
    if (at >= text.size())
        return text.size();
    at = CharacterStart(text, at, TCodePage::Utf8);
    if (at == 0)
        return at;
    const auto byte = static_cast<unsigned char>(text[at]);
    if ((byte < 0x80 && static_cast<unsigned char>(text[at - 1]) < 0x80 &&
         (byte != '\n' || text[at - 1] != '\r')) ||
        IsCertainBoundary(text, at))
        return at;
    size_t start = SureStartBefore(text, at);
    for (size_t end; (end = GraphemeEnd(text, start)) <= at;)
        start = end;
    return start;
}

size_t GraphemeEndOfOther(std::string_view text, size_t at)
{
    const size_t next = CharacterAfter(text, at);
    if (IsCertainBoundary(text, next))
        return next;
    // An indicator that begins a cluster pairs with the one after it into a flag, which only what extends any
    // character would join: not ASCII, nor the indicator of the next flag. A line of flags asks this for
    // each of them when it is measured or drawn.
    if (IsRegionalIndicatorAt(text, at) && IsRegionalIndicatorAt(text, next)) {
        const size_t end = next + 4;
        if (end == text.size() || static_cast<unsigned char>(text[end]) < 0x80 ||
            IsRegionalIndicatorAt(text, end))
            return end;
    }
    if (!MayJoin(text, at, next))
        return next;
    return ReadEnd(text, at);
}
