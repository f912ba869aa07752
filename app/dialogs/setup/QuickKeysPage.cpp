/*
 * Fills a two-column grid from QuickKeys(), one row for each entry, and lets the user edit the
 * second column. The edits stay in the grid until Apply writes each row back to the entry with the
 * same index. The entries must therefore be loaded before the page is built.
 */
#include "app/dialogs/setup/QuickKeysPage.h"

#include "app/settings/QuickKeys.h"
#include "platform/desktop/CellEditing.h"
#include "platform/desktop/Layout.h"
#include "platform/desktop/Strings.h"

#include <QHeaderView>
#include <QStyledItemDelegate>

namespace {

enum { KeyColumn, TextColumn, ColumnCount };

/// Qt's own cell editor cuts a long text.
class TTextDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        QLineEdit* edit = NewEdit("CellEdit");
        edit->setParent(parent);
        edit->setFrame(false);
        return edit;
    }
};

/// A cell that the cursor skips, in the colours of a heading.
QTableWidgetItem* NewFixedCell(const QString& text, const QPalette& palette)
{
    auto* cell = new QTableWidgetItem(text);
    cell->setFlags(Qt::NoItemFlags);
    cell->setBackground(palette.button());
    cell->setForeground(palette.buttonText());
    return cell;
}

} // namespace

TQuickKeysPage::TQuickKeysPage()
{
    StringGrid1->setColumnCount(ColumnCount);
    StringGrid1->setRowCount(static_cast<int>(QuickKeys().size()));
    for (int row = 0; row < StringGrid1->rowCount(); ++row) {
        // The row number gives the letter: row 0 is Ctrl+Q A, row 2 is Ctrl+Q C.
        StringGrid1->setItem(row, KeyColumn, NewFixedCell(QString("Ctrl+Q ") + QChar('A' + row), palette()));
        StringGrid1->setItem(row, TextColumn, new QTableWidgetItem(ToQString(QuickKeys()[row])));
    }
    StringGrid1->setCurrentCell(0, TextColumn);

    StringGrid1->horizontalHeader()->hide();
    StringGrid1->horizontalHeader()->setStretchLastSection(true);
    // Measured with W, a wide letter. If that text takes 60 pixels the column gets 80; if it takes
    // 40, it gets the minimum of 65.
    StringGrid1->setColumnWidth(KeyColumn, std::max(65, fontMetrics().horizontalAdvance("Ctrl+Q W") + 20));
    StringGrid1->verticalHeader()->hide();
    StringGrid1->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    StringGrid1->setWordWrap(false);
    StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the grid for the next control instead of moving from cell to cell.
    StringGrid1->setTabKeyNavigation(false);
    EditCurrentCellOnClick(*StringGrid1);
    // The view does not own its delegate, so the page does.
    StringGrid1->setItemDelegate(new TTextDelegate(this));

    setLayout(Column({NewLabel("Use Ctrl+Q combinations for quick entry of common text"), StringGrid1}));
}

void TQuickKeysPage::Apply()
{
    // A text still in its editor has not reached the item yet, so it is committed before the loop
    // reads the items.
    if (auto* editor = StringGrid1->indexWidget(StringGrid1->currentIndex()))
        emit StringGrid1->itemDelegate()->commitData(editor);
    for (int row = 0; row < StringGrid1->rowCount(); ++row)
        QuickKeys()[row] = StringGrid1->item(row, TextColumn)->text().toStdString();
}
