/*
 * Runs the text tools on marked texts and answers their questions from a string of replies. The
 * shared Check() compares the result, the number of questions and the text after a given number of
 * undos, so a tool that asks too often or needs more undo steps fails. The cases show which lines,
 * tags or characters a tool takes and which it leaves.
 */
#include "editlib/tools/BlockCommands.h"
#include "editlib/tools/EntityConversion.h"
#include "editlib/tools/IntelliTag.h"
#include "tests/editlib/MarkedText.h"

#include <gmock/gmock.h>

namespace {

struct TCase {
    std::string before;
    std::string after;
    std::string replies = {}; ///< y, n or c for each question that the tool must ask
};

/// Also checks that so many Undos restore the text.
void Check(const std::function<void(TEditor&, const TAsk&)>& tool, std::initializer_list<TCase> cases,
           int undoSteps = 1, TCodePage codePage = TCodePage::Windows1252)
{
    for (const TCase& each : cases) {
        TMarkedEditor editor(each.before, codePage);
        const std::string original = editor.Text();
        size_t asked = 0;
        // A question beyond the replies makes at() throw, and too few are caught by the count
        // below. Letters other than y and n cancel.
        tool(editor, [&](const std::string&) {
            const char reply = each.replies.at(asked++);
            return reply == 'y' ? TReply::Yes : reply == 'n' ? TReply::No : TReply::Cancel;
        });
        EXPECT_EQ(editor.Marked(), each.after);
        EXPECT_EQ(asked, each.replies.size()) << each.before;
        for (int step = 0; step < undoSteps; ++step)
            editor.Undo();
        EXPECT_EQ(editor.Text(), original);
    }
}

auto Tagging(const IntelliTagSettings& settings)
{
    return [settings](TEditor& editor, const TAsk& ask) { InsertTagsAtMatchingLines(editor, settings, ask); };
}

} // namespace

TEST(Tools, StripTags)
{
    // A tag whose < lies in front of the selection stays. Line breaks inside a removed tag are
    // kept, so the two in the A tag still separate see from link.
    Check([](TEditor& editor, const TAsk&) { StripTags(editor); },
          {
              {"[a <B>bold</B> word]", "a bold word|"},
              {"a <]B>bold</B> word[", "a <|B>bold word"},
              {"[|see <A\n\nHREF=x>link</A> now\n]<P>", "|see \n\nlink now\n<P>"},
              {"|[<I>a]</I>", "|a</I>"},
          });
}

TEST(Tools, Lists)
{
    // An indented line right below an item continues it, unless it begins with a hyphen; after an
    // empty line it starts a new item. Without a selection the line of the caret becomes the list.
    Check([](TEditor& editor, const TAsk&) { MakeList(editor, "UL"); },
          {
              {"]one\ntwo\n  more\n    - sub\n\n three\n  [",
               "<UL>\n<LI>one\n<LI>two\n  more\n<LI>    - sub\n\n<LI> three\n<LI>  \n</UL>\n|"},
              {"a\n  b|b\nc", "a\n<UL>\n<LI>  bb\n</UL>\n|\nc"},
          },
          3);
    // The first line with text sets the indentation of the terms: Term and Next have one blank,
    // while text with three and less with none become definitions.
    Check([](TEditor& editor, const TAsk&) { MakeDefinitionList(editor); },
          {{"[\n Term\n   text\nless\n Next]",
            "<DL>\n\n<DT> Term\n<DD>   text\n<DD>less\n<DT> Next\n</DL>\n|"}},
          3);

    // With its tag the first item has 15 characters, one more than the wrap column, and must still
    // stay on one line.
    TMarkedEditor wrapping("[a long line\nb]");
    wrapping.wrap = {.isOn = true, .column = 14};
    MakeList(wrapping, "OL");
    EXPECT_EQ(wrapping.Text(), "<OL>\n<LI>a long line\n<LI>b\n</OL>\n");
}

TEST(Tools, AutoParagraph)
{
    // The last paragraph, d, gets no question in the first case, as no empty line follows it.
    // Cancel keeps the tags already set. Without a selection only the paragraph of the caret is
    // offered.
    Check(AutoParagraph, {
                             {"]a\nb\n\nc\n\nd[", "|a\nb<P>\n\nc<P>\n\nd", "yy"},
                             {"[a\n\nb\n\nc\n\nd\n]", "|a\n\nb<P>\n\nc\n\nd\n", "nyc"},
                             {"a\n\nb|\n\nc\n\n", "|a\n\nb<P>\n\nc\n\n", "y"},
                         });
}

TEST(Tools, Entities)
{
    // Seven characters lie beyond ASCII, but only four are asked about: \xA0, \xD7 and \xF7 pass
    // without a question.
    Check(ConvertCharsToEntities,
          {
              {"<\xA0\xD7\xF7 \xE9\xC6\xA1\n\xA9|", "|<\xA0\xD7\xF7 &eacute;&AElig;\xA1\n&copy;", "yyny"},
              {"\xC0\xC0\n\xC0", "|&Agrave;\xC0\n\xC0", "yc"},
          });
    // The result is not converted again, so the lt entity that comes out of amp stays. Number 192
    // is converted, 169 is not.
    Check(ConvertEntitiesToChars, {
                                      {"a &lt; b &gt; c", "|a &lt; b > c", "ny"},
                                      {"&amp;lt;", "|&lt;", "y"},
                                      {"&trade; &; &LT; &#169; & &&lt;", "|&trade; &; &LT; &#169; & &<", "y"},
                                      {"&AElig;&Aelig;&#192;&nbsp;&shy;", "|\xC6\xC6\xC0 -", "yyyyy"},
                                  });
}

TEST(Tools, EntitiesInUtf8)
{
    // The same characters are offered as in Windows-1252, matched as whole characters.
    Check(ConvertCharsToEntities,
          {
              {"<\u00A0×÷ éÆ¡\n©€Ж|", "|<\u00A0×÷ &eacute;&AElig;¡\n&copy;€Ж", "yyny"},
              {"ÀÀ", "|&Agrave;À", "yc"},
          },
          1, TCodePage::Utf8);
    Check(ConvertEntitiesToChars,
          {
              {"&eacute; &lt; &#192;&nbsp;", "|é < À ", "yyyy"},
          },
          1, TCodePage::Utf8);
}

TEST(Tools, IntelligentTagInsertion)
{
    const std::string longLine(600, '.');
    // The search is at the start of a line by default, so "an item" is not offered. Cancel leaves
    // the match in question selected.
    Check(Tagging({.searchText = "item", .firstTag = "<LI>", .secondTag = "</LI>"}),
          {
              {"Item one\nan item\nITEM", "|<LI>Item one</LI>\nan item\n<LI>ITEM</LI>", "yy"},
              {"item\nitems\nitem", "item\n[|item]s\nitem", "nc"},
          });
    // The match lies behind 600 other characters. With these two flags no question is asked, and X
    // does not count as x.
    Check(Tagging({TLineSearch::EndingWith, "x", TTagPlace::EndOfLine, "<BR>", "unused", false, true}),
          {{longLine + "x\nX\n", "|" + longLine + "x<BR>\nX\n"}});
    Check(Tagging({TLineSearch::Containing, "b", TTagPlace::StartOfLine, "<B>"}),
          {{"abc\nac", "|<B>abc\nac", "y"}});
    // Expressions tell case apart, unlike the plain search for item: the match is bb, not Bbb.
    Check(Tagging({TLineSearch::Expression, "b+"}), {{"aBbbc", "aB[bb]c|", "n"}});
}
