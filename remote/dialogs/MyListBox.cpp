#include "remote/dialogs/MyListBox.h"

#include "platform/desktop/Fonts.h"
#include "platform/desktop/Strings.h"

#include <QKeyEvent>

TMyListBox::TMyListBox()
{
    setFont(SourceFont(fontInfo().pixelSize()));
    connect(this, &QListWidget::itemSelectionChanged, this, &TMyListBox::Click);
    connect(this, &QListWidget::doubleClicked, this, &TMyListBox::OnDblClick);
}

void TMyListBox::SetLines(TStrings lines)
{
    clear();
    FLines = std::move(lines);
    QStringList texts;
    for (const std::string& line : FLines)
        texts << ToQString(line);
    addItems(texts);
}

std::string TMyListBox::SelectedLine() const
{
    return ItemIndex() < 0 ? "" : FLines[ItemIndex()];
}

void TMyListBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QListWidget::keyPressEvent(event);
    } else if (currentItem()) {
        currentItem()->setSelected(true); // on entering the list, its first line has the focus only
        emit OnDblClick();
    }
}

int TMyListBox::ItemIndex() const
{
    const QModelIndexList selected = selectedIndexes();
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
