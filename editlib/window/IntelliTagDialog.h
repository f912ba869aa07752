#pragma once

#include "editlib/tools/IntelliTag.h"
#include "platform/desktop/Dialog.h"

#include <QButtonGroup>

/// Asks which lines get which tags. It opens with the last settings, but for the tags, which it offers from
/// the file tags.rc in the current directory.
class TIntelliTagDialog : public TDialog {
    Q_OBJECT

public:
    TIntelliTagDialog(QWidget* owner, const IntelliTagSettings& settings);

    IntelliTagSettings Settings() const;

private:
    QButtonGroup FSearchTypes; ///< the ids are TLineSearch values
    QButtonGroup FPlaces;      ///< the ids are TTagPlace values

    QLineEdit* const SearchEdit = NewEdit("searchText");
    QComboBox* const FirstTagCombo = NewCombo("firstTag");
    QComboBox* const SecondTagCombo = NewCombo("secondTag");
    QCheckBox* const CaseCheck = NewCheckBox("caseSensitive", "Case-sensitive");
    QCheckBox* const ConfirmCheck = NewCheckBox("requireConfirmation", "Require confirmation");
};
