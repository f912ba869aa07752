/*
 * Works the table designer with real mouse and key events and compares the HTML lines it builds.
 * The fixture shows the dialog and waits until it is active, since clicks are sent to its window
 * and find the grid from there. Tests set the shape, type into cells, then press OK through Rows,
 * which reads the lines that OK has built. Cells are named by column and row, both from zero.
 */
#include "app/designers/TableDlg.h"
#include "tests/app/designers/Mouse.h"
#include "tests/support/ScriptedUser.h"

#include <QApplication>
#include <QHeaderView>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class TableDlg : public testing::Test {
protected:
    TableDlg() { ShowForMouse(dialog); }

    void SetShape(int columns, int rows)
    {
        Child<QSpinBox>(dialog, "ColSpinEdit").setValue(columns);
        Child<QSpinBox>(dialog, "RowSpinEdit").setValue(rows);
    }

    void ClickCell(int column, int row, Qt::MouseButton button = Qt::LeftButton)
    {
        // The model takes the row first, and visualRect answers in viewport coordinates, so the
        // click has to go to the viewport and not to the grid.
        ClickAt(*grid.viewport(), grid.visualRect(grid.model()->index(row, column)).center(), button);
    }

    /// Leaves the last cell open.
    void TypeFrom(int column, int row, std::string_view keys)
    {
        ClickCell(column, row);
        TypeKeys(dialog, keys);
    }

    /// Presses OK, and gives the lines between the table's tags.
    TStrings Rows()
    {
        Click(dialog, "OkBtn");
        const TStrings& lines = dialog.HtmlLines();
        // Drops the TABLE tags at both ends, so at(0) is the top row as long as the table has no
        // caption.
        return {lines.begin() + 1, lines.end() - 1};
    }

    TScriptedUser user;
    TTableDlg dialog{nullptr};
    // Must come after the dialog, which it is looked up in.
    QTableView& grid = Child<QTableView>(dialog, "Table1");
};

} // namespace

TEST_F(TableDlg, StartsAsFiveByFiveWithHeadings)
{
    const std::string data = "<TR> <TH></TH> <TD></TD> <TD></TD> <TD></TD> <TD></TD> </TR>";
    Click(dialog, "OkBtn");
    EXPECT_THAT(dialog.HtmlLines(),
                ElementsAre("<TABLE BORDER>", "<TR> <TH></TH> <TH></TH> <TH></TH> <TH></TH> <TH></TH> </TR>",
                            data, data, data, data, "</TABLE>"));
}

TEST_F(TableDlg, WorksFromTheKeyboardAndTabLeavesTheGrid)
{
    SetShape(2, 2);
    // The x lands in the last cell. From there Tab has to leave the grid, where "a\tb\tc" in
    // another test moves from cell to cell, and the final Enter builds the lines without a click
    // on OK.
    TypeKeys(dialog, "7\t\t \t \tFruit\ttop\t\t1\t2\t3\tx\t\t\r");
    EXPECT_THAT(dialog.HtmlLines(),
                ElementsAre(R"(<TABLE BORDER="1" CELLPADDING="2" CELLSPACING="3">)",
                            R"(<CAPTION ALIGN="top">Fruit</CAPTION>)", "<TR> <TD></TD> <TD></TD> </TR>",
                            "<TR> <TD></TD> <TD>x</TD> </TR>", "</TABLE>"));
}

TEST_F(TableDlg, ACellStillBeingTypedInReachesSourceAndOk)
{
    TypeFrom(2, 1, "first");
    user.Will([](QDialog& preview) {
        EXPECT_EQ(preview.windowTitle(), "Table Designer: Preview");
        EXPECT_THAT(LinesOf(&Child<QPlainTextEdit>(preview, "Memo1")).at(2), HasSubstr("<TD>first</TD>"));
        preview.accept();
    });
    Click(dialog, "PreviewBtn");
    TypeFrom(3, 1, "second");
    EXPECT_THAT(Rows().at(1), HasSubstr("<TD>first</TD> <TD>second</TD>"));
}

TEST_F(TableDlg, EveryLetterTypedAfterAClickOnTheCurrentCellLandsInIt)
{
    SetShape(3, 2);
    for (const int column : {1, 2}) {
        // Makes the cell current first, so that the click meets a cell that is already current and
        // must open it at once, not after the double-click time.
        grid.setCurrentIndex(grid.model()->index(1, column));
        ClickCell(column, 1);
        EXPECT_TRUE(grid.indexWidget(grid.currentIndex())) << "opened by the click";
        // By then the time for a second click has passed, and nothing that waited for it may
        // disturb the open editor.
        if (column == 2) // a slow typist
            QTest::qWait(2 * QApplication::doubleClickInterval());
        TypeKeys(dialog, "abc");
    }
    EXPECT_EQ(Rows().at(1), "<TR> <TH></TH> <TD>abc</TD> <TD>abc</TD> </TR>");
}

TEST_F(TableDlg, ARightClickEditsTheCellUnderItAndNothingBesideTheCells)
{
    SetShape(3, 2);
    // A table of 3 by 2 leaves room in this corner. No step is queued here, since no dialog may
    // come up.
    ClickAt(*grid.viewport(), grid.viewport()->rect().bottomRight(), Qt::RightButton);

    TypeFrom(2, 0, "typed");
    user.Will([](QDialog& properties) {
        EXPECT_EQ(properties.windowTitle(), "Table Heading: Col 2, Row 0");
        EXPECT_EQ(Child<QLineEdit>(properties, "TextEdit").text(), "typed");
        TypeKeys(properties, "Price\tright\ttop\t \r");
    });
    // The cell is still open, so its text must be stored before the properties are shown.
    ClickCell(2, 0, Qt::RightButton);

    user.Will([](QDialog& properties) {
        EXPECT_EQ(Child<QComboBox>(properties, "HAlignCombo").currentText(), "right");
        TypeKeys(properties, "Oops\x1b");
    });
    // Alignment chosen in the first round is shown again, and Escape must leave "Price" in place
    // of "Oops".
    ClickCell(2, 0, Qt::RightButton);
    EXPECT_EQ(Rows().at(0),
              R"(<TR> <TH></TH> <TH></TH> <TH ALIGN="right" VALIGN="top" NOWRAP>Price</TH> </TR>)");
}

TEST_F(TableDlg, MovingTakesTextsAndSizesAlongButNotProperties)
{
    SetShape(3, 2);
    // Sets NOWRAP on the cell at 0, 0. It stays with that position when other texts move there.
    user.Will([](QDialog& properties) { TypeKeys(properties, "\t\t\t \r"); });
    ClickCell(0, 0, Qt::RightButton);
    TypeFrom(0, 1, "d\te\tf");
    TypeFrom(0, 0, "a\tb\tc");

    const int width = grid.columnWidth(0);
    const int height = grid.rowHeight(0);
    QWidget& columnHandles = *grid.horizontalHeader()->viewport();
    // Pulls the right edge of column 0, which makes it 20 wider.
    Drag(columnHandles, {width - 1, 5}, {20, 0});
    // The drop is at 2.5 * width + 40. Column 2 now starts at 2 * width + 20, so that is 20 past
    // its middle and column 0 goes last: a b c becomes b c a.
    Drag(columnHandles, {width / 2, 5}, {2 * width + 40, 0});
    // From the middle of row 1 up to a quarter of the way into row 0, which swaps the two rows.
    Drag(*grid.verticalHeader()->viewport(), {5, height * 3 / 2}, {0, -height * 5 / 4});

    EXPECT_EQ(grid.columnWidth(0), width);
    EXPECT_EQ(grid.columnWidth(2), width + 20);
    // The header itself is left in its natural order; what moved is the content and the sizes.
    EXPECT_EQ(grid.horizontalHeader()->visualIndex(0), 0);
    EXPECT_THAT(Rows(), ElementsAre("<TR> <TH NOWRAP>e</TH> <TH>f</TH> <TH>d</TH> </TR>",
                                    "<TR> <TH>b</TH> <TD>c</TD> <TD>a</TD> </TR>"));
}

TEST_F(TableDlg, ShrinkingKeepsTheCellsButASingleRowCostsTheHeadingRow)
{
    TypeFrom(1, 2, "kept");
    // The row that holds "kept" disappears while its cell is still open, yet the text must come
    // back when the table grows.
    SetShape(2, 1);
    const auto& headings = Child<QCheckBox>(dialog, "ColHeadingsCheck");
    EXPECT_TRUE(headings.isChecked() && !headings.isEnabled());

    SetShape(2, 3);
    EXPECT_TRUE(headings.isEnabled());
    // The top row now has TD in its second cell: the heading row does not return with the third
    // row, while the headings on the left stay.
    EXPECT_THAT(Rows(), ElementsAre("<TR> <TH></TH> <TD></TD> </TR>", "<TR> <TH></TH> <TD></TD> </TR>",
                                    "<TR> <TH></TH> <TD>kept</TD> </TR>"));
}

TEST_F(TableDlg, AnAlignmentKeepsSixteenWholeCharacters)
{
    user.Will([](QDialog& properties) {
        QLineEdit& field = *Child<QComboBox>(properties, "VAlignCombo").lineEdit();
        Paste(field, QString("\U0001F600\u4E2D").repeated(10));
        // Ten pairs are pasted and eight stay, which is 16 characters but 24 QString units. A
        // limit of 16 units would cut the sixth emoji in half.
        EXPECT_EQ(field.text(), QString("\U0001F600\u4E2D").repeated(8));
        properties.reject();
    });
    ClickCell(1, 1, Qt::RightButton);
}
