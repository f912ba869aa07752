// Where the grapheme clusters of a UTF-8 text begin and end: what a reader takes for one character, such as a
// letter with its accents, a flag, or an emoji with its skin tone. The edit window's caret, selections and
// deletions, and the limits of the dialogs' fields, all stop between them, as found here.
#pragma once

#include <cstddef>
#include <string_view>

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

/// Whether a cluster surely ends in front of the byte at `at` without asking the Unicode rules: at either
/// end of the text, and between two characters that never join anything, but for CR LF.
bool IsCertainBoundary(std::string_view text, size_t at);

/// Where the cluster that holds the byte at `at` begins. A byte that begins no UTF-8 character is one of its
/// own.
size_t GraphemeStart(std::string_view text, size_t at);

/// GraphemeEnd for a character that is not ASCII or is followed by one that is not.
size_t GraphemeEndOfOther(std::string_view text, size_t at);

/// Where the cluster that begins at `at` ends; `at` must lie short of the text's end.
inline size_t GraphemeEnd(std::string_view text, size_t at)
{
    // Most of a page is ASCII, and two ASCII characters never join but CR and LF.
    const auto byte = static_cast<unsigned char>(text[at]);
    if (byte < 0x80 && (at + 1 == text.size() || (static_cast<unsigned char>(text[at + 1]) < 0x80 &&
                                                  (byte != '\r' || text[at + 1] != '\n'))))
        return at + 1;
    return GraphemeEndOfOther(text, at);
}
