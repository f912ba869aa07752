/*
 * Lets the user design a table in a grid and turns it into HTML. The cells and the table's
 * dimensions live in the model, while border, spacing and caption stay in their controls until the
 * HTML is built. Changes to the counters and heading boxes go to the model through signals, and
 * both preview and confirmation build the lines afresh.
 */
#include "app/designers/TableDlg.h"

#include "app/designers/TablePreview.h"
#include "app/designers/table/CellProperty.h"
#include "platform/desktop/Modal.h"

namespace {

void SetUpCounter(QSpinBox* counter, int value, int maximum)
{
    // The range comes first because a spin box forces its value into the range it has at that
    // moment.
    counter->setRange(1, maximum);
    counter->setValue(value);
    counter->setAccelerated(true);
    // Arrows only: a typed "12" would pass through 1, which costs the table its headings.
    counter->findChild<QLineEdit*>()->setReadOnly(true);
}

QWidget* Panel(QLayout* contents)
{
    auto* panel = new QFrame;
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setLayout(contents);
    // The fixed height leaves spare room to the grid.
    panel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return panel;
}

} // namespace

TTableDlg::TTableDlg(QWidget* owner) : TDialog(owner, "TableDlg", "Table Designer")
{
    // The counters are filled before ConnectControls runs, so these first values do not trigger
    // the change handlers.
    SetUpCounter(RowSpinEdit, FModel.Cells().RowCount, TTableModel::MostRows);
    SetUpCounter(ColSpinEdit, FModel.Cells().ColCount, TTableModel::MostColumns);

    setLayout(Column({
        Settings(),
        NewLabel("Right-click on table headings to specify text"),
        Table1,
        Row({PreviewBtn, Stretch,
             Buttons(
                 {.ok = "OkBtn", .cancel = "BitBtn2", .help = "BitBtn1", .helpTopic = "table_designer"})}),
    }));
    ConnectControls();
    resize(sizeHint().expandedTo({640, 480}));
}

QLayout* TTableDlg::Settings()
{
    for (QLineEdit* number : {BorderWidthEdit, CellPaddingEdit, CellSpacingEdit})
        SetWidthForNumber(number);

    QBoxLayout* shape = Row({Form({{"Rows", RowSpinEdit}, {"Columns", ColSpinEdit}}),
                             Column({ColHeadingsCheck, RowHeadingsCheck})});
    shape->insertSpacing(1, 12);
    QBoxLayout* shapeAndCaption = Row({
        Panel(shape),
        Panel(Form({{"Caption", TableCaptionEdit}, {"Position", CaptionAlignCombo}})),
    });
    // The caption panel takes the spare width, since its text is the longer input.
    shapeAndCaption->setStretch(1, 1);
    return Column({
        shapeAndCaption,
        Panel(Row({BorderCheckBox, BorderWidthEdit, Stretch, Form({{"Cell Padding", CellPaddingEdit}}),
                   Stretch, Form({{"Cell Spacing", CellSpacingEdit}})})),
    });
}

void TTableDlg::ConnectControls()
{
    connect(RowSpinEdit, &QSpinBox::valueChanged, this, &TTableDlg::RowSpinEditChange);
    connect(ColSpinEdit, &QSpinBox::valueChanged, this, &TTableDlg::ColSpinEditChange);
    connect(ColHeadingsCheck, &QCheckBox::toggled, &FModel, &TTableModel::SetHeadingRow);
    connect(RowHeadingsCheck, &QCheckBox::toggled, &FModel, &TTableModel::SetHeadingColumn);
    connect(Table1, &TTableGrid::PropertiesWanted, this,
            [this](int column, int row) { RunGuarded(this, [&] { EditCellProperties(column, row); }); });
    OnClick(PreviewBtn, [this] { PreviewBtnClick(); });
}

void TTableDlg::RowSpinEditChange(int rows)
{
    // An entry still being typed is finished while its cell exists; going from 5 rows to 4 could
    // otherwise take the cell away beneath it.
    Table1->FinishTyping();
    FModel.SetRowCount(rows);
    // A single row cannot be given headings here; from two rows on the box can be used again.
    ColHeadingsCheck->setEnabled(rows != 1);
}

void TTableDlg::ColSpinEditChange(int columns)
{
    // As with rows, typing ends before a column can disappear.
    Table1->FinishTyping();
    FModel.SetColCount(columns);
    RowHeadingsCheck->setEnabled(columns != 1);
}

void TTableDlg::EditCellProperties(int column, int row)
{
    TCellProperty dialog(this, FModel.Cells(), column, row);
    // The model changes only if the dialog is confirmed, so cancelling leaves the cell as it was.
    if (dialog.ShowModal())
        FModel.SetCell(dialog.Text(), dialog.Info());
}

void TTableDlg::PreviewBtnClick()
{
    BuildTableHtml();
    TTablePreview(this, "Table Designer: Preview", FHtmlLines).ShowModal();
}

bool TTableDlg::Confirm()
{
    BuildTableHtml();
    return true;
}

void TTableDlg::BuildTableHtml()
{
    // Without this, text still in an open cell would be missing from a preview or from the
    // finished table.
    Table1->FinishTyping();
    FHtmlLines = ::BuildTableHtml({.border = BorderCheckBox->isChecked(),
                                   .borderWidth = TextOf(BorderWidthEdit),
                                   .cellPadding = TextOf(CellPaddingEdit),
                                   .cellSpacing = TextOf(CellSpacingEdit),
                                   .caption = TextOf(TableCaptionEdit),
                                   .captionAlign = TextOf(CaptionAlignCombo)},
                                  FModel.Cells());
}
