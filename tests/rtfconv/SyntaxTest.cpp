/*
 * Checks the converter's result code and HTML for small pieces of RTF. The first four tests
 * compare tables of input with the exact output expected. The last one has no fixed output to
 * compare with, so it builds random input and checks properties instead: no error, tags that
 * TagFault accepts, and no text lost.
 */
#include "tests/rtfconv/Convert.h"
#include "tests/rtfconv/TagBalance.h"

#include <algorithm>
#include <random>

using enum TRtfResult;
using namespace std::string_literals;

// After UnmatchedBrace the page's frame is closed, after UnclosedGroup it is not. In the \bin9 row
// just two of the nine promised bytes are left, so the closing brace is taken as data, shows up in
// the text, and the group stays open.
TEST(RtfSyntax, AnErrorKeepsWhatCameBeforeItAndLeavesTheNextCallAlone)
{
    const struct {
        std::string rtf;
        TRtfResult result;
        std::string html;
    } cases[] = {
        {R"({\rtf1 a}}b)", UnmatchedBrace, "\n<HTML>\n<BODY>\na</BODY>\n</HTML>"},
        {R"({\rtf1\b a\trowd waiting{\pict)", UnclosedGroup, "\n<HTML>\n<BODY>\n<B>a</B>"},
        {"a" + std::string(2'000'000, '{'), OutOfMemory, "a"},
        {R"({a\bin9 b})", UnclosedGroup, "ab}"},
        {R"({a\'g0})", BadHexDigit, "a"},
        {R"({a\'4g})", BadHexDigit, "a"},
        {R"({a\)", UnfinishedKeyword, "a"},
        {R"({a\li-)", UnfinishedKeyword, "a"},
        {R"(\'41\li)", Converted, "A"},
        {"", Converted, ""},
    };
    for (const auto& row : cases) {
        // One row is two million braces long, so the trace is cut.
        SCOPED_TRACE(row.rtf.substr(0, 200));
        const TConversion conversion = Convert(row.rtf);
        EXPECT_EQ(conversion.result, row.result);
        EXPECT_EQ(conversion.html, row.html);
    }
}

// One space after a control word belongs to the word and a second one is text, hence the space
// before y. In \'4 followed by a line break and 1f, the break is passed over: 4 and 1 make A, and
// f is text. Depth 200,000 must still convert, though 2,000,000 above runs out of memory.
TEST(RtfSyntax, ControlWords)
{
    ExpectBodies({
        {R"(\b1x\b0  y)", "<B>x</B> y"},
        {R"(\li-720 a\li-b\B c\unknown5;)", "abc;"},
        {R"(\{ \}1\\b\-c)", R"({ }1\bc)"},
        {"a\r\nb\\\nc\\\r\nd", "ab\nc\nd"},
        {"\\'e9\\'4A\\'4\r\n1f", "&#233;JAf"},
        {"a\0b\\'00c"s, "abc"},
        {"\\par" + std::string(100'000, 'd') + " a", "a"},
        {"\\b" + std::string(100'000, '9') + " a", "<B>a</B>"},
        {std::string(200'000, '{') + "\\i a" + std::string(200'000, '}'), "<I>a</I>"},
    });
}

// The bytes counted by \bin are data even when they look like braces. In the second row \bin has
// no number of its own, and both braces can come out as text if it takes the 2 left by \li2. Zero
// and negative counts take nothing, and 70,000 does not fit in 16 bits.
TEST(RtfSyntax, BinaryData)
{
    ExpectBodies({
        {R"({\pict\bin3 }\{}a{\header\bin1 }}b)", "ab"},
        {R"(\li2\bin {{a)", "{{a"},
        {R"({\bin0 }{\bin-5 }a)", "a"},
        {"{\\pict\\bin70000 " + std::string(70'000, '}') + "}a", "a"},
    });
}

// A group of an unknown word is dropped if \* comes first, otherwise its text stays. Inside a
// skipped group nothing counts: \'zz is no error there, and the footnote's \pard and \plain leave
// the bold, centred text around it alone.
TEST(RtfSyntax, OnlyTheBodyIsConverted)
{
    ExpectBodies({
        {R"({\*\generator X}{\unknown a}{\*\b b\unknown c})", "a<B>bc</B>"},
        {R"({\stylesheet{\b\qc\par\pn\pnlvlblt\trowd\cell\row\title x\'zz}}a)", "a"},
        {R"(\qc\b a{\footnote\pard\plain{x}\par}b)", "<CENTER><B>ab</B></CENTER>"},
        {R"(\intbl a{\*\nesttableprops\trowd\row}b\cell)",
         "<TABLE BORDER>\n<TR> <TD>ab</TD></TR> \n</TABLE>\n"},
        {R"({\field{\*\fldinst HYPERLINK x}{\*\fldrslt link}})", "link"},
        {R"(\b a\pict x)", "<B>a</B>"},
    });
}

TEST(RtfSyntax, AnyOrderOfKeywordsKeepsTheTextAndClosesTheTags)
{
    const std::string_view words[] = {
        "\\b ",         "\\b0 ",     "\\i ",     "\\i0 ",    "\\ul ",    "\\plain ",
        "\\pard ",      "\\qc ",     "\\qr ",    "\\par ",   "\\pn ",    "\\pnlvlblt ",
        "\\pnlvlbody ", "\\pnlvl9 ", "\\pndec ", "\\trowd ", "\\intbl ", "\\cell ",
        "\\row ",       "\\rtf1 ",   "{",        "}",        "*",        "*"};
    // The fixed seed gives the same 500 inputs on every run, so a failure can be repeated.
    std::mt19937 random(1);
    for (int round = 0; round < 500; ++round) {
        std::string rtf;
        size_t depth = 0;
        for (int count = 0; count < 40; ++count) {
            const std::string_view word = words[random() % std::size(words)];
            // An extra closing brace would end the conversion with UnmatchedBrace.
            if (word == "}" && depth == 0)
                continue;
            // For a closing brace this adds -1, which wraps in size_t and so lowers the depth by
            // one.
            depth += (word == "{") - (word == "}");
            rtf += word;
        }
        rtf.append(depth, '}');

        const TConversion conversion = Convert(rtf);
        ASSERT_EQ(conversion.result, Converted) << rtf;
        ASSERT_EQ(TagFault(conversion.html), "") << rtf << conversion.html;
        // The star occurs in no control word or tag, so equal counts mean that no text was lost or
        // doubled, even in a table row left unfinished.
        ASSERT_EQ(std::ranges::count(conversion.html, '*'), std::ranges::count(rtf, '*')) << rtf;
    }
}
