/*
 * Declares the dialog for a horizontal rule, whose controls are created by member initializers and
 * so already exist when the constructor body lays them out. Options reads them at each call.
 */
#pragma once

#include "app/html/RuleTag.h"
#include "platform/desktop/Dialog.h"

/// Asks for the options of a horizontal rule.
class THRBox : public TDialog {
    Q_OBJECT

public:
    explicit THRBox(QWidget* owner);

    TRuleOptions Options() const;

private:
    QComboBox* const AlignCombo = NewCombo("AlignCombo", {"center", "left", "right"});
    QComboBox* const ClearCombo = NewCombo("ClearCombo", {"left", "right", "all"});
    QLineEdit* const SizeEdit = NewEdit("SizeEdit");
    QLineEdit* const WidthEdit = NewEdit("WidthEdit");
    QCheckBox* const NoShadeCheck = NewCheckBox("NoShadeCheck", "NOSHADE");
};
