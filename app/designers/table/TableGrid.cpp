/*
 * Shows the model as a grid for typing, with the headers as handles for moving and sizing. A
 * dragged handle ends in HandleMoved, which undoes the header's own reordering and lets the model
 * move the texts, so that a section's index and its place stay equal. The right button and the
 * Menu key both lead to AskForProperties. Either path first stores the text being typed.
 */
#include "app/designers/table/TableGrid.h"

#include "app/designers/table/CellDelegate.h"
#include "platform/desktop/CellEditing.h"

#include <QHeaderView>
#include <QMouseEvent>

TTableGrid::TTableGrid(TTableModel& model) : FModel(model)
{
    setModel(&model);
    setItemDelegate(new TCellDelegate(model.Cells(), this));
    setSelectionMode(ContiguousSelection);
    setEditTriggers(DoubleClicked | EditKeyPressed | AnyKeyPressed);
    EditCurrentCellOnClick(*this);
    setHorizontalScrollMode(ScrollPerPixel);
    setCornerButtonEnabled(false);
    SetUpHandles(*horizontalHeader(), 19 * fontMetrics().averageCharWidth());
    SetUpHandles(*verticalHeader(), fontMetrics().height() + 12);
    verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    verticalHeader()->setMinimumWidth(fontMetrics().horizontalAdvance("0000"));
    setCurrentIndex(model.index(1, 1));
}

void TTableGrid::SetUpHandles(QHeaderView& handles, int size)
{
    handles.setDefaultSectionSize(size);
    handles.setSectionsMovable(true);
    handles.setHighlightSections(false);
    // Dragging handle 2 to place 4 reports section 2, from 2, to 4. Putting it back reports
    // section 2, from 4, to 2; there section equals to, which ends the recursion.
    connect(&handles, &QHeaderView::sectionMoved, this, [this, &handles](int section, int from, int to) {
        if (section != to) // or else this is HandleMoved putting it back
            HandleMoved(handles, from, to);
    });
}

/// Qt would only show the row or column elsewhere. Headings and properties go by place, so the handle is put
/// back, and the texts and the size move instead.
void TTableGrid::HandleMoved(QHeaderView& handles, int from, int to)
{
    // Must come first: the open editor belongs to a position, and its text would otherwise be
    // stored after other texts have moved there.
    FinishTyping();
    handles.moveSection(to, from);

    // Sizes shift as the texts do. Moving 1 to 3 with sizes 10, 20, 30, 40 gives 10, 30, 40, 20.
    const int size = handles.sectionSize(from);
    const int step = from < to ? 1 : -1;
    for (int section = from; section != to; section += step)
        handles.resizeSection(section, handles.sectionSize(section + step));
    handles.resizeSection(to, size);

    FModel.MoveTexts(handles.orientation(), from, to);
    if (handles.orientation() == Qt::Horizontal)
        selectColumn(to);
    else
        selectRow(to);
}

void TTableGrid::FinishTyping()
{
    if (QWidget* editor = indexWidget(currentIndex())) {
        // Closing the editor stores nothing by itself, so the commit has to precede it.
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void TTableGrid::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        AskForProperties(indexAt(event->position().toPoint()));
    else
        QTableView::mouseReleaseEvent(event);
}

void TTableGrid::contextMenuEvent(QContextMenuEvent* event)
{
    // A right click is already answered on release of the button; taking its context menu event
    // too would ask twice.
    if (event->reason() == QContextMenuEvent::Keyboard)
        AskForProperties(currentIndex());
}

void TTableGrid::AskForProperties(const QModelIndex& cell)
{
    if (!cell.isValid())
        return;
    // Whoever receives the signal then finds the newly typed text in the model.
    FinishTyping();
    emit PropertiesWanted(cell.column(), cell.row());
}

/// Tab leaves the grid at its ends. Going round would make it a trap for the keyboard.
QModelIndex TTableGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex first = FModel.index(0, 0);
    const QModelIndex last = FModel.index(FModel.rowCount() - 1, FModel.columnCount() - 1);
    if ((action == MoveNext && currentIndex() == last) || (action == MovePrevious && currentIndex() == first))
        return {};
    return QTableView::moveCursor(action, modifiers);
}
