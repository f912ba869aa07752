#include "remote/dialogs/MyListBox.h"

#include "platform/desktop/Fonts.h"
#include "platform/desktop/Strings.h"

#include <QKeyEvent>

void TListingModel::SetLines(TStrings lines)
{
    beginResetModel();
    FLines = std::move(lines);
    endResetModel();
}

int TListingModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(FLines.size());
}

QVariant TListingModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount({}))
        return {};
    return ToQString(FLines[index.row()]);
}

TMyListBox::TMyListBox()
{
    setFont(SourceFont(fontInfo().pixelSize()));
    // All lines are one line high, so none needs to be measured before it is shown.
    setUniformItemSizes(true);
    setModel(&FModel);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &TMyListBox::Click);
    connect(this, &QListView::doubleClicked, this, &TMyListBox::OnDblClick);
}

void TMyListBox::SetLines(TStrings lines)
{
    FModel.SetLines(std::move(lines));
    // The lines are new, so a click on any of them is a change.
    FLastIndex = -1;
}

std::string TMyListBox::SelectedLine() const
{
    return ItemIndex() < 0 ? "" : FModel.Lines()[ItemIndex()];
}

void TMyListBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QListView::keyPressEvent(event);
    } else if (currentIndex().isValid()) {
        // On entering the list, its first line has the focus only.
        selectionModel()->select(currentIndex(), QItemSelectionModel::ClearAndSelect);
        emit OnDblClick();
    }
}

int TMyListBox::ItemIndex() const
{
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void TMyListBox::Click()
{
    if (ItemIndex() >= 0 && ItemIndex() != FLastIndex)
        Change();
}

void TMyListBox::Change()
{
    FLastIndex = ItemIndex();
    emit OnChange();
}
