/*
 * Compares the lines written for a table's options and for its cells, each test keeping the other
 * side as plain as it can.
 */
#include "app/html/TableHtml.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

TEST(TableHtml, WritesOnlyTheOptionsThatApply)
{
    const std::pair<TTableOptions, TStrings> cases[] = {
        {{}, {"<TABLE BORDER>"}},
        {{.border = false, .borderWidth = "3", .captionAlign = "top"}, {"<TABLE>"}},
        {{.borderWidth = "thick", .cellPadding = "2", .cellSpacing = "0", .caption = "<B>Q&A</B>"},
         {R"(<TABLE BORDER="thick" CELLPADDING="2" CELLSPACING="0">)", "<CAPTION><B>Q&A</B></CAPTION>"}},
        {{.caption = "Prices", .captionAlign = "bottom"},
         {"<TABLE BORDER>", R"(<CAPTION ALIGN="bottom">Prices</CAPTION>)"}},
    };
    // Copied rather than referenced, because the closing tag, common to the rows, is added to the
    // expected lines.
    for (auto [options, expected] : cases) {
        expected.push_back("</TABLE>");
        EXPECT_EQ(BuildTableHtml(options, {.RowCount = 0}), expected);
    }
}

TEST(TableHtml, CellsCarryTheirKindTheirPropertiesAndAllOfTheirText)
{
    const std::string essay(300, 'x');
    // With two columns, "beyond" is a third text and is dropped; the second row has no texts and
    // still gets two empty cells.
    TTableCells cells = {
        .ColCount = 2, .RowCount = 2, .headingRow = false, .texts = {{"a", essay, "beyond"}}};
    cells.CellInfoList.Store({0, 0, "left", "top", true});
    // Replaces the properties stored just before for the same cell, so "a" is written without
    // attributes.
    cells.CellInfoList.Store({0, 0});
    cells.CellInfoList.Store({0, 1, "CENTER", "bottom", true});
    EXPECT_THAT(BuildTableHtml({}, cells),
                ElementsAre("<TABLE BORDER>", "<TR> <TH>a</TH> <TD>" + essay + "</TD> </TR>",
                            R"(<TR> <TH ALIGN="CENTER" VALIGN="bottom" NOWRAP></TH> <TD></TD> </TR>)",
                            "</TABLE>"));
}
