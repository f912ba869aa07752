/*
 * Keeps the texts, size, headings and properties of the table and presents the texts to an item
 * view. Room for the texts is made once at the largest size, and the row and column counts only
 * say how much of it is visible. Shrinking the table therefore hides texts, and growing it shows
 * them again. Each setter also tells the view what has changed.
 */
#include "app/designers/table/TableModel.h"

#include "platform/desktop/Strings.h"

namespace {

template <class T>
void MoveItem(std::vector<T>& items, int from, int to)
{
    // The target is the index in the finished list: A B C D with from 0 and to 2 becomes B C A D.
    T item = std::move(items[from]);
    items.erase(items.begin() + from);
    items.insert(items.begin() + to, std::move(item));
}

} // namespace

TTableModel::TTableModel()
{
    FCells.texts.assign(MostRows, TStrings(MostColumns));
}

void TTableModel::SetRowCount(int rows)
{
    // Qt wants the first and last row affected, and the count changed between begin and end. Going
    // from 3 rows to 5 inserts 3 to 4; going back removes 3 to 4. The count must not exceed
    // MostRows, which is all that is stored.
    if (rows > FCells.RowCount) {
        beginInsertRows({}, FCells.RowCount, rows - 1);
        FCells.RowCount = rows;
        endInsertRows();
    } else if (rows < FCells.RowCount) {
        beginRemoveRows({}, rows, FCells.RowCount - 1);
        FCells.RowCount = rows;
        endRemoveRows();
    }
    if (rows == 1)
        SetHeadingRow(false);
}

void TTableModel::SetColCount(int columns)
{
    if (columns > FCells.ColCount) {
        beginInsertColumns({}, FCells.ColCount, columns - 1);
        FCells.ColCount = columns;
        endInsertColumns();
    } else if (columns < FCells.ColCount) {
        beginRemoveColumns({}, columns, FCells.ColCount - 1);
        FCells.ColCount = columns;
        endRemoveColumns();
    }
    if (columns == 1)
        SetHeadingColumn(false);
}

void TTableModel::SetHeadingRow(bool isHeading)
{
    FCells.headingRow = isHeading;
    ReportAllChanged();
}

void TTableModel::SetHeadingColumn(bool isHeading)
{
    FCells.headingColumn = isHeading;
    ReportAllChanged();
}

void TTableModel::SetCell(const std::string& text, const TCellInfo& info)
{
    // The texts are indexed by row first, whereas Text and FindCell take the column first.
    FCells.texts[info.GridRow][info.GridColumn] = text;
    FCells.CellInfoList.Store(info);
    ReportAllChanged();
}

void TTableModel::MoveTexts(Qt::Orientation orientation, int from, int to)
{
    if (orientation == Qt::Vertical) {
        MoveItem(FCells.texts, from, to);
    } else {
        // Rows beyond RowCount are moved along, so texts hidden by shrinking still stand in the
        // right column when they return.
        for (TStrings& row : FCells.texts)
            MoveItem(row, from, to);
    }
    ReportAllChanged();
}

int TTableModel::rowCount(const QModelIndex& parent) const
{
    // The table is flat: only the invalid root index has rows, and a cell has no children.
    return parent.isValid() ? 0 : FCells.RowCount;
}

int TTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : FCells.ColCount;
}

Qt::ItemFlags TTableModel::flags(const QModelIndex& cell) const
{
    return QAbstractTableModel::flags(cell) | Qt::ItemIsEditable;
}

QVariant TTableModel::data(const QModelIndex& cell, int role) const
{
    // Display and edit share one text, so an editor opens with what the cell shows.
    if (!cell.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return ToQString(FCells.Text(cell.column(), cell.row()));
}

bool TTableModel::setData(const QModelIndex& cell, const QVariant& value, int role)
{
    if (!cell.isValid() || role != Qt::EditRole)
        return false;
    FCells.texts[cell.row()][cell.column()] = value.toString().toStdString();
    emit dataChanged(cell, cell);
    return true;
}

/// Counts from 0, as the caption of a cell's property dialog does.
QVariant TTableModel::headerData(int section, Qt::Orientation, int role) const
{
    return role == Qt::DisplayRole ? QVariant(section) : QVariant();
}

void TTableModel::ReportAllChanged()
{
    emit dataChanged(index(0, 0), index(FCells.RowCount - 1, FCells.ColCount - 1));
}
