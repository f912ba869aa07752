// Clusters as the text core finds them, against Unicode's own table of cases, and against ICU's character
// break iterator reading the whole line from its start.
#include "editlib/text/Clusters.h"
#include "tests/editlib/MarkedText.h"

#include <gmock/gmock.h>
#include <unicode/ubrk.h>
#include <unicode/uchar.h>

#include <fstream>
#include <random>
#include <sstream>

namespace {

/// The columns between clusters, the line's ends included, as the iterator reads the line at once.
std::vector<size_t> BoundariesOf(std::string_view line)
{
    std::vector<size_t> columns; // of each UTF-16 unit
    std::u16string text;
    for (size_t column = 0; column < line.size();) {
        const TDecoded decoded = DecodeCharacter(line, column, TCodePage::Utf8);
        if (decoded.character < 0x10000) {
            text += static_cast<char16_t>(decoded.character);
        } else {
            text += static_cast<char16_t>(U16_LEAD(decoded.character));
            text += static_cast<char16_t>(U16_TRAIL(decoded.character));
        }
        columns.resize(text.size(), column);
        column += decoded.length;
    }
    columns.push_back(line.size());
    UErrorCode status = U_ZERO_ERROR;
    UBreakIterator* iterator =
        ubrk_open(UBRK_CHARACTER, "", text.data(), static_cast<int32_t>(text.size()), &status);
    EXPECT_TRUE(U_SUCCESS(status));
    std::vector<size_t> boundaries{0};
    for (int32_t unit; (unit = ubrk_next(iterator)) != UBRK_DONE;)
        boundaries.push_back(columns[unit]);
    ubrk_close(iterator);
    return boundaries;
}

/// That the ends read forward from the start, and the start looked for from every byte, give these
/// boundaries.
void ExpectBoundaries(std::string_view line, const std::vector<size_t>& expected, std::string_view name)
{
    std::vector<size_t> ends{0};
    for (size_t at = 0; at < line.size();)
        ends.push_back(at = ClusterEnd(line, at, TCodePage::Utf8));
    ASSERT_EQ(ends, expected) << name;
    for (size_t at = 0, next = 1; at < line.size(); ++at) {
        if (at == expected[next])
            ++next;
        ASSERT_EQ(ClusterStart(line, at, TCodePage::Utf8), expected[next - 1]) << at << " in " << name;
    }
}

const std::string Accent = "\xCC\x81";     // U+0301
const std::string Diaeresis = "\xCC\x88";  // U+0308
const std::string DotBelow = "\xCC\xA3";   // U+0323
const std::string Joiner = "\xE2\x80\x8D"; // U+200D
const std::string NumberSign = "\xD8\x80"; // U+0600, which goes in front of what follows it
const std::string Indicator = "\xF0\x9F\x87\xA9";
const std::string Germany = "\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA";
const std::string Man = "\xF0\x9F\x91\xA8";
const std::string SkinTone = "\xF0\x9F\x8F\xBD";
const std::string India = "\xF0\x9F\x87\xAE\xF0\x9F\x87\xB3";
const std::string Namaste = "\xE0\xA4\xA8\xE0\xA4\xAE\xE0\xA4\xB8\xE0\xA5\x8D\xE0\xA4\xA4\xE0\xA5\x87";
const std::string Thai = "\xE0\xB8\x81\xE0\xB8\xB3\xE0\xB9\x81\xE0\xB8\x9E\xE0\xB8\x87\xE0\xB8\xB4"; // กำแพงิ
const std::string Tamil = "\xE0\xAE\xA4\xE0\xAE\xAE\xE0\xAE\xBF\xE0\xAE\xB4\xE0\xAF\x8D"; // தமிழ்

} // namespace

// Starts and ends agree with each other and with the finder, whatever the length of a cluster, and from
// wherever a start is looked for.
TEST(Clusters, AgreeWithTheFinderAtAnyLength)
{
    const std::string lines[] = {
        "a" + ("e" + Repeated(Accent, 200)) + "x",
        "e" + Repeated(Accent, 1000),
        Repeated(Accent, 300) + "b",
        "e" + Repeated(Accent + Diaeresis + DotBelow, 400) + " z",
        Repeated(Indicator, 41) + "x" + Repeated(Indicator, 40),
        Repeated(Indicator, 3) + Accent + Indicator + Indicator,
        NumberSign + Repeated(Indicator, 5) + NumberSign + NumberSign + "1",
        Repeated(Man + Joiner, 300) + Man,
        Repeated("a" + Joiner, 200) + Man,
        Man + Repeated(Accent, 100) + Joiner + Man + Joiner + Joiner + Man,
        Man + SkinTone + Joiner + Man + "\xE2\x9D\xA4\xEF\xB8\x8F" + "1\xEF\xB8\x8F\xE2\x83\xA3",
        "\xE1\x84\x80\xE1\x85\xA1\xE1\x86\xA8\xEA\xB0\x80\xE1\x86\xA8", // Hangul jamo and syllable
        "\xE0\xA4\x95\xE0\xA5\x8D\xE0\xA4\xB7\xE0\xA4\xBF" + Repeated("\xE0\xA4\x82", 50), // Devanagari
        "\xE0\xA4\x95\xE0\xA5\x8D\xE0\xA4\xB7 \xE0\xA4\x95\xCC\x80\xE0\xA5\x8D\xE0\xA4\xB7 " + Man +
            "\xE0\xA5\x8D\xE0\xA4\xB7 \xE2\x97\x8C\xE0\xA5\x8D\xE0\xA4\xB7",          // syllables
        "\xFF" + Repeated(Accent, 3) + "\xE2\x82" + Accent + "\xEF\xBB\xBF" + Accent, // no UTF-8, a BOM
        India + " " + Namaste,
        India + "\xE0\xA4\xA8\xE0\xA4\xAE",
        Repeated(India, 3) + Accent + Namaste,
        Repeated(Thai, 2000),
        Repeated(Tamil, 2000) + Accent,
        "a\r\n\r\r" + Accent + "\n",
        Repeated(Man + Joiner + Joiner, 100),
        Repeated(NumberSign, 50) + Man + Joiner + Man,
    };
    for (const std::string& line : lines)
        ExpectBoundaries(line, BoundariesOf(line), line.substr(0, 40));
}

TEST(Clusters, CountEachClusterOnce)
{
    const std::string line = "a" + ("e" + Repeated(Accent, 200)) + "x" + Repeated(Indicator, 7);
    EXPECT_EQ(ClusterCount(line, 0, line.size(), TCodePage::Utf8), 7U);
    EXPECT_EQ(AfterClusters(line, 0, 2, TCodePage::Utf8), 1 + 1 + 400U);
    EXPECT_EQ(ClusterCount(Germany, 0, Germany.size(), TCodePage::Windows1252), 8U) << "bytes";
}

// Unicode's own cases, each read forward from its start and looked for backward from every byte.
TEST(Clusters, FollowUnicodesTableOfCases)
{
    std::ifstream table("/usr/share/unicode/auxiliary/GraphemeBreakTest.txt");
    ASSERT_TRUE(table) << "the package unicode-data is missing";
    int cases = 0;
    for (std::string row; std::getline(table, row);) {
        std::istringstream fields(row.substr(0, row.find('#')));
        std::string line;
        std::vector<size_t> expected;
        for (std::string field; fields >> field;) {
            if (field == "\xC3\xB7") // ÷, a boundary
                expected.push_back(line.size());
            else if (field != "\xC3\x97") // ×, none
                line += Utf8Of(std::stoul(field, nullptr, 16));
        }
        if (line.empty())
            continue;
        ++cases;
        ExpectBoundaries(line, expected, row);
    }
    EXPECT_GT(cases, 500);
}

// Random lines of flags, blanks, syllable scripts, Hangul, emoji and marks side by side.
TEST(Clusters, AgreeWithTheFinderInRandomLinesOfMixedScripts)
{
    const std::string pieces[] = {Indicator,
                                  "\xF0\x9F\x87\xB3",
                                  " ",
                                  "a",
                                  Accent,
                                  Joiner,
                                  Man,
                                  SkinTone,
                                  "\xE0\xA4\xA8",
                                  "\xE0\xA5\x8D",
                                  "\xE0\xA4\xBF",
                                  "\xE0\xA4\x82",
                                  "\xE0\xB8\x81",
                                  "\xE0\xB8\xB3",
                                  "\xE0\xB9\x80",
                                  "\xE0\xAE\xA4",
                                  "\xE0\xAF\x8D",
                                  "\xE0\xAE\xBF",
                                  "\xE1\x84\x80",
                                  "\xE1\x85\xA1",
                                  "\xE1\x86\xA8",
                                  "\xEA\xB0\x80",
                                  NumberSign,
                                  "\xEF\xB8\x8F",
                                  "\r",
                                  "\xE2\x9D\xA4",
                                  "\xF0\x9F\x8F\xB4",
                                  "\xF3\xA0\x81\xA7",
                                  "\xFF"};
    std::mt19937 random(30);
    for (int each = 0; each < 5000; ++each) {
        std::string line;
        for (size_t count = random() % 40; count > 0; --count)
            line += pieces[random() % std::size(pieces)];
        ExpectBoundaries(line, BoundariesOf(line), line);
    }
}

// The text core passes over the characters that it takes to never join without asking the rule.
TEST(Clusters, WhatNeverJoinsIsWhatUnicodeNeverJoins)
{
    for (char32_t character = 0; character < 0x110000; ++character) {
        if (!NeverJoins(character))
            continue;
        const auto kind =
            u_getIntPropertyValue(static_cast<UChar32>(character), UCHAR_GRAPHEME_CLUSTER_BREAK);
        // A Hangul syllable joins only jamo, which are not among them.
        ASSERT_TRUE(kind == U_GCB_OTHER || kind == U_GCB_CONTROL || kind == U_GCB_CR || kind == U_GCB_LF ||
                    kind == U_GCB_LV || kind == U_GCB_LVT)
            << std::hex << static_cast<unsigned>(character);
        ASSERT_FALSE(u_hasBinaryProperty(static_cast<UChar32>(character), UCHAR_EXTENDED_PICTOGRAPHIC))
            << std::hex << static_cast<unsigned>(character);
    }
}
