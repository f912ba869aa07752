/*
 * Holds the fields for one table cell; Text and Info read them at the moment of the call, so both
 * must be fetched while the dialog still exists.
 */
#pragma once

#include "app/html/TableHtml.h"
#include "platform/desktop/Dialog.h"

/// Asks for the text and the properties of one cell.
class TCellProperty : public TDialog {
    Q_OBJECT

public:
    TCellProperty(QWidget* owner, const TTableCells& cells, int column, int row);

    std::string Text() const { return TextOf(TextEdit); }
    TCellInfo Info() const;

private:
    // Grid position, counted from 0 with heading cells included.
    const int FColumn;
    const int FRow;

    QLineEdit* const TextEdit = NewEdit("TextEdit");
    QComboBox* const HAlignCombo = NewCombo("HAlignCombo", {"left", "center", "right"});
    QComboBox* const VAlignCombo = NewCombo("VAlignCombo", {"top", "center", "bottom", ""});
    QCheckBox* const NoWrapCheck = NewCheckBox("NoWrapCheck", "NoWrap");
};
