#include "editlib/text/Clusters.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

size_t CharacterAfter(std::string_view line, size_t at)
{
    return at + CharacterLength(line, at, TCodePage::Utf8);
}

constinit TClusterRule Rule = CharacterAfter;

constexpr char32_t ZeroWidthJoiner = 0x200D;

/// Of a script that Qt reads by syllables, where what joins depends on more than two neighbours: the scripts
/// of India and South-East Asia, and the dotted circle that stands in for their letters.
bool IsOfSyllables(char32_t character)
{
    const auto in = [character](char32_t first, char32_t last) {
        return character >= first && character <= last;
    };
    return in(0x900, 0xDFF) || in(0xE00, 0xFFF) || in(0x1000, 0x109F) || in(0x1780, 0x17FF) ||
           in(0x1900, 0x1CFF) || in(0xA800, 0xABFF) || in(0x11000, 0x11FFF) || character == 0x25CC;
}

char32_t CharacterAt(std::string_view line, size_t at)
{
    return DecodeCharacter(line, at, TCodePage::Utf8).character;
}

/// U+1F1E6 to U+1F1FF, four bytes each: two of them make a flag.
bool IsRegionalIndicatorAt(std::string_view line, size_t at)
{
    return at + 4 <= line.size() && line[at] == '\xF0' && line[at + 1] == '\x9F' && line[at + 2] == '\x87' &&
           static_cast<unsigned char>(line[at + 3]) - 0xA6U < 26;
}

/// Where the run of regional indicators in front of `end` begins. A line of flags is one long run, so this
/// looks at two indicators at a time: F0 9F 87 and a last byte from A6 to BF, read as a little-endian word.
size_t RunOfIndicatorsBefore(std::string_view line, size_t end)
{
    if constexpr (std::endian::native == std::endian::little) {
        constexpr std::uint64_t leads = 0x00FFFFFF00FFFFFF;
        constexpr std::uint64_t lead = 0x00879FF000879FF0;
        for (std::uint64_t pair = 0; end >= 8; end -= 8) {
            std::memcpy(&pair, line.data() + end - 8, sizeof pair);
            if ((pair & leads) != lead || ((pair >> 24) & 0xFF) - 0xA6 >= 26 || (pair >> 56) - 0xA6 >= 26)
                break;
        }
    }
    while (end >= 4 && IsRegionalIndicatorAt(line, end - 4))
        end -= 4;
    return end;
}

/// Whether a cluster ends between two characters whatever stands in front of them. The rule joins two
/// characters by what they are, but for three exceptions: regional indicators pair from the start of their
/// run, which the caller counts; an emoji in front of a joiner joins it to the emoji after it, so a joiner
/// is asked about with an emoji in front of it, where it joins the most; and syllables, which only a blank
/// or a character of another script surely ends.
bool BreaksBetween(char32_t before, char32_t after)
{
    if ((IsOfSyllables(before) || IsOfSyllables(after)) && before >= 0x80 && after >= 0x80)
        return false;
    // Long runs of one accent ask the same again and again.
    struct TAnswer {
        char32_t before, after;
        TClusterRule rule;
        bool breaks;
    };
    static constinit TAnswer last{};
    if (last.rule != Rule || last.before != before || last.after != after) {
        const std::string front = (before == ZeroWidthJoiner ? Utf8Of(0x1F600) : "") + Utf8Of(before);
        last = {before, after, Rule, Rule(front + Utf8Of(after), 0) == front.size()};
    }
    return last.breaks;
}

/// A place at or in front of the character at `at` where a cluster surely begins, whatever came before.
size_t SureStartBefore(std::string_view line, size_t at)
{
    for (size_t place = at; place > 0;) {
        const size_t before = CharacterStart(line, place - 1, TCodePage::Utf8);
        if (IsRegionalIndicatorAt(line, before) && IsRegionalIndicatorAt(line, place)) {
            const size_t count = (place - RunOfIndicatorsBefore(line, place)) / 4;
            if (count % 2 == 0)
                return place;
            if (count > 1)
                return before;
        } else if (IsCertainBoundary(line, place) ||
                   BreaksBetween(CharacterAt(line, before), CharacterAt(line, place))) {
            return place;
        }
        place = before;
    }
    return 0;
}

} // namespace

void SetClusterRule(TClusterRule rule)
{
    Rule = rule;
}

bool IsCertainBoundary(std::string_view line, size_t at)
{
    if (at == 0 || at >= line.size())
        return true;
    return NeverJoins(CharacterAt(line, at)) &&
           NeverJoins(CharacterAt(line, CharacterStart(line, at - 1, TCodePage::Utf8)));
}

size_t ClusterStart(std::string_view line, size_t at, TCodePage codePage)
{
    if (codePage == TCodePage::Windows1252 || at >= line.size())
        return std::min(at, line.size());
    at = CharacterStart(line, at, codePage);
    const bool isAscii = static_cast<unsigned char>(line[at]) < 0x80;
    if (at == 0 || (isAscii && static_cast<unsigned char>(line[at - 1]) < 0x80) ||
        IsCertainBoundary(line, at))
        return at;
    // From a sure start on, the rule reads the clusters as they are, however long they are.
    size_t start = SureStartBefore(line, at);
    for (size_t end; (end = std::max(Rule(line, start), CharacterAfter(line, start))) <= at;)
        start = end;
    return start;
}

size_t ClusterEndOfOther(std::string_view line, size_t at)
{
    const size_t next = CharacterAfter(line, at);
    if (IsCertainBoundary(line, next))
        return next;
    // An indicator that begins a cluster pairs with the one after it into a flag, which only what extends any
    // character would join: not ASCII, nor the indicator of the next flag. A line of flags asks this for
    // each of them when it is measured or drawn.
    if (IsRegionalIndicatorAt(line, at) && IsRegionalIndicatorAt(line, next)) {
        const size_t end = next + 4;
        if (end == line.size() || static_cast<unsigned char>(line[end]) < 0x80 ||
            IsRegionalIndicatorAt(line, end))
            return end;
    }
    return Rule(line, at);
}

size_t ClusterCount(std::string_view line, size_t from, size_t to, TCodePage codePage)
{
    if (codePage == TCodePage::Windows1252)
        return to - from;
    size_t count = 0;
    for (size_t at = from; at < to; ++count) {
        // Within a run of ASCII every character is a cluster, but the last may take the accents after it.
        const size_t ascii = at;
        while (at + 1 < to && static_cast<unsigned char>(line[at]) < 0x80 &&
               static_cast<unsigned char>(line[at + 1]) < 0x80)
            ++at;
        count += at - ascii;
        at = ClusterEnd(line, at, codePage);
    }
    return count;
}

size_t AfterClusters(std::string_view line, size_t from, size_t count, TCodePage codePage)
{
    if (codePage == TCodePage::Windows1252)
        return std::min(from + count, line.size());
    for (; count > 0 && from < line.size(); --count)
        from = ClusterEnd(line, from, codePage);
    return from;
}
