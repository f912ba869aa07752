#pragma once

#include "app/html/TableHtml.h"

#include <QAbstractTableModel>

/// The cells of the table being designed, as its grid sees them.
class TTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    static constexpr int MostRows = 500;
    static constexpr int MostColumns = 10;

    TTableModel();

    const TTableCells& Cells() const { return FCells; }

    /// A table of one row loses its heading row, and does not get it back by growing. Likewise for columns.
    void SetRowCount(int rows);
    void SetColCount(int columns);
    void SetHeadingRow(bool isHeading);
    void SetHeadingColumn(bool isHeading);

    void SetCell(const std::string& text, const TCellInfo& info);

    /// Moves the texts of a column (Qt::Horizontal) or a row, but not their properties.
    void MoveTexts(Qt::Orientation orientation, int from, int to);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    Qt::ItemFlags flags(const QModelIndex& cell) const override;
    QVariant data(const QModelIndex& cell, int role) const override;
    bool setData(const QModelIndex& cell, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    void ReportAllChanged();

    TTableCells FCells;
};
