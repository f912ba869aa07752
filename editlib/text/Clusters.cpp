#include "editlib/text/Clusters.h"

namespace {

size_t CharacterAfter(std::string_view line, size_t at)
{
    return at + CharacterLength(line, at, TCodePage::Utf8);
}

TClusterRule Rule{
    [](std::string_view, size_t at) { return at; },
    [](std::string_view line, size_t at) { return CharacterAfter(line, at); },
};

/// A character that no rule joins to its neighbours: it never extends the cluster before it, nor takes
/// what follows into its own. The letters of the common scripts are, and so are their punctuation and
/// the characters that stand for bytes that are no UTF-8. Accents, joiners, Hangul jamo, regional
/// indicators, pictographs (© and ® among them) and the characters that go in front of others are not.
bool NeverJoins(char32_t character)
{
    const auto in = [character](char32_t first, char32_t last) {
        return character >= first && character <= last;
    };
    return (character < 0x300 && character != 0xA9 && character != 0xAE) || in(0x370, 0x482) ||
           in(0x48A, 0x52F) ||                                              // Greek, Cyrillic
           in(0x5D0, 0x5EA) || in(0x620, 0x64A) ||                          // Hebrew and Arabic letters
           in(0x3041, 0x3096) || in(0x30A0, 0x30FF) ||                      // kana
           in(0x3400, 0x4DBF) || in(0x4E00, 0x9FFF) ||                      // CJK ideographs
           in(0xAC00, 0xD7A3) || in(0xFF01, 0xFF5E) || character == 0xFFFD; // Hangul syllables
}

char32_t CharacterAt(std::string_view line, size_t at)
{
    return DecodeCharacter(line, at, TCodePage::Utf8).character;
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
    return Rule.start(line, at);
}

size_t ClusterEndOfOther(std::string_view line, size_t at)
{
    const size_t next = CharacterAfter(line, at);
    return IsCertainBoundary(line, next) ? next : Rule.end(line, at);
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
