/*
 * Pins down the HTML that the converter writes for small pieces of RTF, by topic, and at the end
 * for a whole exported document. Most tests hand their rows to ExpectBodies, which adds the \rtf
 * group and the frame of the page. Tests of the frame itself call Convert and compare everything.
 */
#include "tests/rtfconv/Convert.h"

namespace {

std::string Table(const std::string& cells)
{
    // The cells bring their own leading space. A caller that needs two rows puts the row break
    // between them into the argument.
    return "<TABLE BORDER>\n<TR>" + cells + "</TR> \n</TABLE>\n";
}

} // namespace

TEST(RtfHtml, Characters)
{
    ExpectBodies({
        {R"("<&>%s)", "&quot;&lt;&amp;&gt;%s"},
        {"\x80\x9F\xA0\xA9\xAE\xE9\xFF", "\x80\x9F&#160;&copy;&reg;&#233;&#255;"},
        {R"(\ldblquote\lquote\tab\rquote\rdblquote)", "&quot;'\t'&quot;"},
        {R"(a\line b\sect c\page d\nestcell e\~f\_g\endash h\emdash i)", "a\nb\nc\nd\ne&#160;f-g\x96h\x97i"},
        {R"(a\column b\emspace c\enspace d\qmspace e\bullet f)", "a\nb c d e\x95"
                                                                 "f"},
        {R"(\u233\'e9\u-3913?\u0 x)", "&#233;?x"},
    });
}

TEST(RtfHtml, CharacterTags)
{
    ExpectBodies({
        {R"({\b bold}a{\b b\b0 c}d)", "<B>bold</B>a<B>b</B>cd"},
        {R"(\b\b a\b256 b\b-1 c)", "<B>ab</B>c"},
        {R"(\ul\i\b a\plain b)", "<B><I><EM>a</EM></I></B>b"},
        {R"(\u a\ulnone b\ul c\ul0 d)", "<EM>a</EM>b<EM>c</EM>d"},
        {R"(\b\ul a{\plain\i b}c)", "<B><EM>a</EM></B><I>b</I><B><EM>c</EM></B>"},
        {R"(\b a \i b \b0 c\i0 d)", "<B>a <I>b </I></B><I>c</I>d"},
        {R"(\b a\i b\b0\i0 c\i\i0\b\plain d)", "<B>a<I>b</I></B>cd"},
        {R"(\b a\qc b\pard c)", "<B>a</B><CENTER><B>b</B></CENTER><B>c</B>"},
    });
}

TEST(RtfHtml, TheFrameOfThePage)
{
    // A title counts only inside \info and before the text, and an empty one makes no HEAD. An
    // \rtf within an open \rtf group adds no second frame, whereas the last row has two separate
    // ones, of which the second is closed by the end of the input.
    const struct {
        std::string_view rtf;
        std::string_view html;
    } cases[] = {
        {R"({\rtf1 a})", "\n<HTML>\n<BODY>\na</BODY>\n</HTML>"},
        {R"({\rtf1})", "\n<HTML>\n<BODY>\n</BODY>\n</HTML>"},
        {R"({\rtf1{\info{\title T}}a})",
         "\n<HTML>\n<HEAD>\n<TITLE>T</TITLE>\n</HEAD>\n<BODY>\na</BODY>\n</HTML>"},
        {R"({\rtf1{\info{\title}{\author A}}a})", "\n<HTML>\n<BODY>\na</BODY>\n</HTML>"},
        {R"({\rtf1 a{\info{\title T}}{\title U}b})", "\n<HTML>\n<BODY>\nab</BODY>\n</HTML>"},
        {R"({\rtf1\rtf1 a{\rtf1 b\rtf0 c}\info0 d})", "\n<HTML>\n<BODY>\nabcd</BODY>\n</HTML>"},
        {R"(\b a{\rtf1 b}{\info{\title T}}c\rtf1 d)",
         "<B>a</B>\n<HTML>\n<BODY>\n<B>b</B></BODY>\n</HTML><B>c</B>\n<HTML>\n<BODY>\n<B>d</B></BODY>\n</"
         "HTML>"},
    };
    for (const auto& row : cases) {
        const TConversion conversion = Convert(row.rtf);
        EXPECT_EQ(conversion.result, TRtfResult::Converted) << row.rtf;
        EXPECT_EQ(conversion.html, row.html) << row.rtf;
    }
}

TEST(RtfHtml, NoPairOfTagsIsEmpty)
{
    // Styles, alignments, lists and rows that are set and dropped without text must leave nothing
    // behind.
    ExpectBodies({
        {R"(\b\i\i0\pn\pnlvlblt a\pard)", "<UL><LI><B>a</B>\n</UL>"},
        {R"(\qc\pard\qr{\qc}\pard\pn\pnlvlbody\pard\trowd\row\b{\b0}a)", "<B>a</B>"},
    });
}

TEST(RtfHtml, Alignment)
{
    // The end of a group brings the outer alignment back. In a table it moves to the cell, so
    // CENTER closes before the table and opens again after it.
    ExpectBodies({
        {R"(\qc\qc a\par\pard b)", "<CENTER>a<P>\n</CENTER>b"},
        {R"(\qc a{\qr\b b}c)", "<CENTER>a</CENTER><P ALIGN=\"right\"><B>b</B></P><CENTER>c</CENTER>"},
        {R"(\qc a\trowd b\cell\row c)",
         "<CENTER>a</CENTER>" + Table(" <TD ALIGN=\"center\">b</TD>") + "<CENTER>c</CENTER>"},
    });
}

TEST(RtfHtml, Lists)
{
    // An item starts with its text and not with \par: "a\par<b>\par\pard" gives two items, with no
    // empty third. The number inside \pntext is dropped, as the HTML list counts by itself. A
    // change between bullets and numbers closes one list and opens the other.
    ExpectBodies({
        {R"(\pn\pnlvlblt a\par<b>\par\pard c)", "<UL><LI>a\n<LI>&lt;b&gt;\n</UL>c"},
        {R"({\*\pn\pnlvlbody{\pntxta .}}{\pntext\pard 1.}a\par b)", "<OL><LI>a\n<LI>b\n</OL>"},
        {R"(\pn\pnlvlblt a\pn\pnlvlbody\pnlvlblt b\trowd c)",
         "<UL><LI>a\n</UL><OL><LI>b\n</OL>" + Table(" <TD>c</TD>")},
        {R"(\pn\pnlvlblt\qc a\pard)", "<UL><CENTER><LI>a\n</CENTER></UL>"},
        {R"(\b a\pn\pnlvlblt b\par c\par\i\i0\pard d)",
         "<B>a</B><UL><LI><B>b</B>\n<LI><B>c</B>\n</UL><B>d</B>"},
        {R"(\pnlvlblt a\pn b\par\pard)", "a<UL><LI>b\n</UL>"},
        {R"(\pn\pnlvl9\pndec a\par b\par\pard c)", "<OL><LI>a\n<LI>b\n</OL>c"},
        {R"({\*\pn\pnlvl3\pnucrm}{\pntext I.}a\par{\*\pn\pnlvl3{\pntxtb\'b7}}b\pard)",
         "<OL><LI>a\n</OL><UL><LI>b\n</UL>"},
        {R"(\qc a\pn\pnlvlblt b\par\pard c)", "<CENTER>a</CENTER><UL><CENTER><LI>b\n</CENTER></UL>c"},
    });
}

TEST(RtfHtml, Tables)
{
    // Styles are closed and reopened around each cell, so no tag spans two of them. A \cell
    // outside a row starts a table with an empty cell, and the text before it stays outside. The
    // end of the input closes whatever is open.
    ExpectBodies({
        {R"(\trowd\intbl a\cell\qc b\cell\qr\cell\pard\row)",
         Table(R"( <TD>a</TD> <TD ALIGN="center">b</TD> <TD ALIGN="right"></TD>)")},
        {R"({\trowd a\cell\row}\row\pard{\intbl b\cell\trowd\row}c\par)",
         Table(" <TD>a</TD></TR> \n<TR> <TD>b</TD>") + "c<P>\n"},
        {R"(\intbl a\par\pard\intbl\trowd\pn\pnlvlblt b\row\par\par)", Table(" <TD>a<P>\nb</TD>") + "<P>\n"},
        {R"(a\cell\row\pn\pnlvlblt b)", "a" + Table(" <TD></TD>") + "<UL><LI>b\n</UL>"},
        {R"(\b a\trowd b\cell{\i c}d\cell\ul\row e)",
         "<B>a</B>" + Table(" <TD><B>b</B></TD> <TD><B><I>c</I>d</B></TD>") + "<B><EM>e</EM></B>"},
        {R"(\trowd\qr<script>)", Table(" <TD ALIGN=\"right\">&lt;script&gt;</TD>")},
    });
}

TEST(RtfHtml, AWordProcessorsExport)
{
    const TConversion conversion = Convert(ReadWholeFile(VORNIK_SOURCE_DIR "/tests/rtfconv/garden.rtf"));
    EXPECT_EQ(conversion.result, TRtfResult::Converted);
    // The quotes are octal escapes, which end after three digits; \x93 would run on into the F of
    // Flora.
    EXPECT_EQ(conversion.html,
              "\n<HTML>\n<HEAD>\n<TITLE>Garden notes</TITLE>\n</HEAD>\n<BODY>\n"
              "<CENTER><B>Spring planting</B><P>\n</CENTER>"
              "Sow <B>early, </B><B><I>thinly</I></B> and <EM>deep</EM> \x97 see the <EM>seed list</EM>.\n"
              "Caf&#233; \223Flora\224 sells them.<P>\n"
              "\x95\tBeans<P>\n"
              "\x95\t<I>Peas</I><P>\n"
              "<TABLE BORDER>\n"
              "<TR> <TD><B>Crop</B></TD> <TD ALIGN=\"right\">Depth</TD></TR> \n"
              "<TR> <TD>Leek &amp; kale</TD> <TD>&lt;2 cm</TD></TR> \n"
              "</TABLE>\n"
              "<P ALIGN=\"right\">Water daily.<P>\n</P>"
              "</BODY>\n</HTML>");
}
