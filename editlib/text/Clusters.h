#pragma once

#include "platform/base/CodePage.h"

#include <cstddef>
#include <string_view>

/// Where the grapheme clusters of a line begin and end: what a reader takes for one character, such as a
/// letter with its accents, a flag, or an emoji with its skin tone. The caret, a selection's ends and a
/// deletion stop only between them. In Windows-1252 each byte is one; in UTF-8 one may hold many characters,
/// however many.
///
/// The text core tells most neighbours apart by itself: two letters of the common scripts never join. For the
/// rest it asks the Unicode rule, whose tables belong to a layer above, which installs it (the target
/// editlib_unicode). Without it each character is a cluster of its own.
///
/// The rule is asked one thing only, where a cluster that begins at a place ends. Both directions follow
/// from that: a start is found by going back to a place where a cluster surely begins, and reading on from
/// there. So the starts and the ends that the text core gives always agree.
using TClusterRule = size_t (*)(std::string_view line, size_t start);

void SetClusterRule(TClusterRule rule);

/// A character that no rule joins to its neighbours: it never extends the cluster before it, nor takes
/// what follows into its own. The letters of the common scripts are, and so are their punctuation and
/// the characters that stand for bytes that are no UTF-8. Accents, joiners, Hangul jamo, regional
/// indicators, pictographs (© and ® among them) and the characters that go in front of others are not.
inline bool NeverJoins(char32_t character)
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

/// Whether a cluster surely ends in front of the character at `at` without the Unicode rules: at either
/// end of the line, and between two characters that never join anything.
bool IsCertainBoundary(std::string_view line, size_t at);

/// Where the cluster that holds the byte at `at` begins.
size_t ClusterStart(std::string_view line, size_t at, TCodePage codePage);

/// ClusterEnd for a character that is not ASCII or is followed by one that is not.
size_t ClusterEndOfOther(std::string_view line, size_t at);

/// Where the cluster that begins at `at` ends; `at` must lie short of the line's end.
inline size_t ClusterEnd(std::string_view line, size_t at, TCodePage codePage)
{
    // Most of a page is ASCII, and two ASCII characters never join.
    if (codePage == TCodePage::Windows1252 ||
        (static_cast<unsigned char>(line[at]) < 0x80 &&
         (at + 1 == line.size() || static_cast<unsigned char>(line[at + 1]) < 0x80)))
        return at + 1;
    return ClusterEndOfOther(line, at);
}

/// The number of clusters from one column of a line to another; both must lie between clusters.
size_t ClusterCount(std::string_view line, size_t from, size_t to, TCodePage codePage);

/// The column after the first `count` clusters from a column on, or the line's end.
size_t AfterClusters(std::string_view line, size_t from, size_t count, TCodePage codePage);
