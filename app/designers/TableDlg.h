/*
 * Declares a dialog in which a table is set up through input fields and a grid, and from which the
 * finished lines are read. FModel is shared: the grid is built on the dialog's own model, so both
 * work on the same table. HtmlLines is to be read after confirmation, and its reference lasts no
 * longer than the dialog.
 */
#pragma once

#include "app/designers/table/TableGrid.h"
#include "platform/desktop/Dialog.h"

#include <QSpinBox>

/// The table designer.
class TTableDlg : public TDialog {
    Q_OBJECT

public:
    explicit TTableDlg(QWidget* owner);

    /// The table, once the dialog has been confirmed.
    const TStrings& HtmlLines() const { return FHtmlLines; }

protected:
    bool Confirm() override;

private:
    QLayout* Settings();
    void ConnectControls();

    void RowSpinEditChange(int rows);
    void ColSpinEditChange(int columns);
    void EditCellProperties(int column, int row);
    void PreviewBtnClick();
    void BuildTableHtml();

    // Must stay above Table1: members are initialised in the order of declaration, and the grid is
    // handed this model.
    TTableModel FModel;
    TStrings FHtmlLines;

    QSpinBox* const RowSpinEdit = NewNamed<QSpinBox>("RowSpinEdit");
    QSpinBox* const ColSpinEdit = NewNamed<QSpinBox>("ColSpinEdit");
    QCheckBox* const ColHeadingsCheck = NewCheckBox("ColHeadingsCheck", "Column Headings", true);
    QCheckBox* const RowHeadingsCheck = NewCheckBox("RowHeadingsCheck", "Row Headings", true);
    QLineEdit* const TableCaptionEdit = NewEdit("TableCaptionEdit");
    QComboBox* const CaptionAlignCombo = NewCombo("CaptionAlignCombo", {"top", "bottom", ""});
    QCheckBox* const BorderCheckBox = NewCheckBox("BorderCheckBox", "Border Width", true);
    QLineEdit* const BorderWidthEdit = NewEdit("BorderWidthEdit");
    QLineEdit* const CellPaddingEdit = NewEdit("CellPaddingEdit");
    QLineEdit* const CellSpacingEdit = NewEdit("CellSpacingEdit");
    TTableGrid* const Table1 = NewNamed<TTableGrid>("Table1", FModel);
    QPushButton* const PreviewBtn = NewButton("PreviewBtn", "&Source");
};
