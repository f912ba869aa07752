#include "app/html/TableHtml.h"

#include "app/html/Attributes.h"

#include <algorithm>

namespace {

auto IsAt(int column, int row)
{
    return [=](const TCellInfo& info) { return info.GridColumn == column && info.GridRow == row; };
}

std::string TableTag(const TTableOptions& table)
{
    const std::string border = table.border && !table.borderWidth.empty()
                                   ? QuotedAttribute("BORDER", table.borderWidth)
                                   : FlagAttribute("BORDER", table.border);
    return "<TABLE" + border + QuotedAttribute("CELLPADDING", table.cellPadding) +
           QuotedAttribute("CELLSPACING", table.cellSpacing) + ">";
}

std::string CellAttributes(const TCellInfo* info)
{
    if (!info)
        return {};
    return QuotedAttribute("ALIGN", info->Align) + QuotedAttribute("VALIGN", info->VAlign) +
           FlagAttribute("NOWRAP", info->NoWrap);
}

std::string RowLine(const TTableCells& cells, int row)
{
    std::string line = "<TR> ";
    for (int column = 0; column < cells.ColCount; ++column) {
        const std::string tag = cells.IsHeadingCell(column, row) ? "TH" : "TD";
        line += "<" + tag + CellAttributes(cells.CellInfoList.FindCell(column, row)) + ">";
        line += cells.Text(column, row);
        line += "</" + tag + "> ";
    }
    return line + "</TR>";
}

} // namespace

const TCellInfo* TCellInfoList::FindCell(int column, int row) const
{
    const auto found = std::ranges::find_if(FRecords, IsAt(column, row));
    return found == FRecords.end() ? nullptr : &*found;
}

void TCellInfoList::Store(const TCellInfo& info)
{
    std::erase_if(FRecords, IsAt(info.GridColumn, info.GridRow));
    FRecords.push_back(info);
}

std::string_view TTableCells::Text(int column, int row) const
{
    if (row >= std::ssize(texts) || column >= std::ssize(texts[row]))
        return {};
    return texts[row][column];
}

bool TTableCells::IsHeadingCell(int column, int row) const
{
    return (column == 0 && headingColumn) || (row == 0 && headingRow);
}

TStrings BuildTableHtml(const TTableOptions& table, const TTableCells& cells)
{
    TStrings lines = {TableTag(table)};
    if (!table.caption.empty())
        lines.push_back("<CAPTION" + QuotedAttribute("ALIGN", table.captionAlign) + ">" + table.caption +
                        "</CAPTION>");
    for (int row = 0; row < cells.RowCount; ++row)
        lines.push_back(RowLine(cells, row));
    lines.push_back("</TABLE>");
    return lines;
}
