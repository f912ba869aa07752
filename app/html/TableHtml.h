#pragma once

#include "platform/base/Text.h"

/// The properties of one cell. They belong to its place in the grid, and stay there when its text moves.
struct TCellInfo {
    int GridColumn = 0;
    int GridRow = 0;
    std::string Align;
    std::string VAlign;
    bool NoWrap = false;
};

class TCellInfoList {
public:
    /// Null for a cell that was never given properties.
    const TCellInfo* FindCell(int column, int row) const;

    /// Takes the place of the cell's earlier record, if it has one.
    void Store(const TCellInfo& info);

private:
    std::vector<TCellInfo> FRecords;
};

/// The cells of a table. Texts and properties may reach beyond the counts: a table that shrinks keeps them
/// for when it grows again.
struct TTableCells {
    int ColCount = 5;
    int RowCount = 5;
    bool headingColumn = true;
    bool headingRow = true;
    std::vector<TStrings> texts; ///< by row, then column; what is missing is empty
    TCellInfoList CellInfoList;

    std::string_view Text(int column, int row) const;
    bool IsHeadingCell(int column, int row) const;
};

struct TTableOptions {
    bool border = true;
    std::string borderWidth;
    std::string cellPadding;
    std::string cellSpacing;
    std::string caption;
    std::string captionAlign;
};

/// The TABLE element, a line for each row.
TStrings BuildTableHtml(const TTableOptions& table, const TTableCells& cells);
