/*
 * Compares the pieces of a new document, first one by one with everything filled in, then joined
 * for documents with parts turned off.
 */
#include "app/html/NewDocument.h"

#include <gmock/gmock.h>

TEST(NewDocument, HasEveryPieceInOrder)
{
    // The URL serves twice, in the comment block and as the BASE, and the empty comment line stays
    // as a blank line.
    EXPECT_THAT(NewDocumentPieces(
                    {.title = "T", .url = "U", .comment = {"a", ""}, .author = "Ann", .date = "1/2/26"}),
                testing::ElementsAre("<HTML>\n", "<!--\n", "\tAuthor: \tAnn\n", "\tDate: \t1/2/26\n",
                                     "\tURL: \tU\n", "\n", "a\n", "\n", "-->\n", "<HEAD>\n",
                                     "<TITLE>T</TITLE>", "\n", "<BASE HREF=\"U\">\n", "\n", "</HEAD>\n", "\n",
                                     "<BODY>\n", "\n", "</BODY>\n", "</HTML>\n"));
}

TEST(NewDocument, LeavesOutWhatIsNotWanted)
{
    // A title without a head writes nothing, while a URL or a comment line alone is enough to
    // bring the comment block.
    const std::pair<TNewDocument, std::string> cases[] = {
        {{false, false, false, false, "a title needs a head"}, ""},
        {{false, false, true, false}, "<HEAD>\n</HEAD>\n"},
        {{false, false, false, false, "", "U"}, "<!--\n\tURL: \tU\n-->\n"},
        {{false, false, false, false, "", "", {"note"}}, "<!--\n\nnote\n-->\n"},
    };
    for (const auto& [document, expected] : cases)
        EXPECT_EQ(JoinLines(NewDocumentPieces(document), ""), expected);
}
