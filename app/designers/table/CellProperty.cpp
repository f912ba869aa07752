/*
 * Fills a dialog from one cell of the table and hands back what was entered. The constructor reads
 * the cells once and keeps only the column and row, so the table stays as it is until a caller
 * takes Text and Info and stores them.
 */
#include "app/designers/table/CellProperty.h"

namespace {

constexpr int LongestAlignment = 16;

QString Caption(bool isHeading, int column, int row)
{
    return QString(isHeading ? "Table Heading: Col %1, Row %2" : "Table Data: Col %1, Row %2")
        .arg(column)
        .arg(row);
}

} // namespace

TCellProperty::TCellProperty(QWidget* owner, const TTableCells& cells, int column, int row)
    : TDialog(owner, "CellProperty", Caption(cells.IsHeadingCell(column, row), column, row)), FColumn(column),
      FRow(row)
{
    setLayout(Column({
        Form({
            {"Text", TextEdit},
            {"Horizontal Alignment", HAlignCombo},
            {"Vertical Alignment", VAlignCombo},
            {"", NoWrapCheck},
        }),
        Stretch,
        Buttons({.ok = "OkButton", .cancel = "CancelButton"}),
    }));
    SetClientSize(400, 0);
    LimitCharacters(HAlignCombo, LongestAlignment);
    LimitCharacters(VAlignCombo, LongestAlignment);

    SetText(TextEdit, cells.Text(column, row));
    TextEdit->setFocus();
    // A cell without stored properties leaves the combos and the check box as they were made.
    if (const TCellInfo* info = cells.CellInfoList.FindCell(column, row)) {
        SetText(HAlignCombo, info->Align);
        SetText(VAlignCombo, info->VAlign);
        NoWrapCheck->setChecked(info->NoWrap);
    }
}

TCellInfo TCellProperty::Info() const
{
    // The position is the one given at construction, so the result belongs to the cell the dialog
    // was opened for.
    return {.GridColumn = FColumn,
            .GridRow = FRow,
            .Align = TextOf(HAlignCombo),
            .VAlign = TextOf(VAlignCombo),
            .NoWrap = NoWrapCheck->isChecked()};
}
