#pragma once

#include "app/designers/table/TableModel.h"

#include <QTableView>

/// The table designer's grid. Cells are typed in place. Rows and columns are moved and sized by the numbered
/// handles along its edges, which are there whether or not the table has headings.
class TTableGrid : public QTableView {
    Q_OBJECT

public:
    explicit TTableGrid(TTableModel& model);

    /// Stores the text of the cell that is being typed in, if there is one.
    void FinishTyping();

signals:
    /// A cell was clicked with the right button, or the Menu key was pressed on it.
    void PropertiesWanted(int column, int row);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

private:
    void SetUpHandles(QHeaderView& handles, int size);
    void HandleMoved(QHeaderView& handles, int from, int to);
    void AskForProperties(const QModelIndex& cell);

    TTableModel& FModel;
};
