// Clusters as the text core finds them, against Qt's boundary finder reading the whole line.
#include "editlib/text/Clusters.h"
#include "tests/editlib/MarkedText.h"

#include <QTextBoundaryFinder>
#include <gmock/gmock.h>

namespace {

/// The columns between clusters, the line's ends included, as the finder reads the line at once.
std::vector<size_t> BoundariesOf(std::string_view line)
{
    std::vector<size_t> columns; // of each UTF-16 unit
    QString text;
    for (size_t column = 0; column < line.size();) {
        const TDecoded decoded = DecodeCharacter(line, column, TCodePage::Utf8);
        text += QStringView(QChar::fromUcs4(decoded.character));
        columns.resize(text.size(), column);
        column += decoded.length;
    }
    columns.push_back(line.size());
    std::vector<size_t> boundaries{0};
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype unit; (unit = finder.toNextBoundary()) > 0;) {
        if (columns[unit] != boundaries.back()) // not between the two halves of one character
            boundaries.push_back(columns[unit]);
    }
    return boundaries;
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
    };
    for (const std::string& line : lines) {
        const std::vector<size_t> expected = BoundariesOf(line);
        std::vector<size_t> ends{0};
        for (size_t at = 0; at < line.size();)
            ends.push_back(at = ClusterEnd(line, at, TCodePage::Utf8));
        ASSERT_EQ(ends, expected) << line.substr(0, 40);
        for (size_t at = 0, next = 1; at < line.size(); ++at) {
            if (at == expected[next])
                ++next;
            ASSERT_EQ(ClusterStart(line, at, TCodePage::Utf8), expected[next - 1]) << at << " in " << line;
        }
    }
}

TEST(Clusters, CountEachClusterOnce)
{
    const std::string line = "a" + ("e" + Repeated(Accent, 200)) + "x" + Repeated(Indicator, 7);
    EXPECT_EQ(ClusterCount(line, 0, line.size(), TCodePage::Utf8), 7U);
    EXPECT_EQ(AfterClusters(line, 0, 2, TCodePage::Utf8), 1 + 1 + 400U);
    EXPECT_EQ(ClusterCount(Germany, 0, Germany.size(), TCodePage::Windows1252), 8U) << "bytes";
}
