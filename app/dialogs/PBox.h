#pragma once

#include "platform/desktop/Dialog.h"

/// Asks for the options of a container: a paragraph, a heading, a division or the like.
class TPBox : public TDialog {
    Q_OBJECT

public:
    TPBox(QWidget* owner, const std::string& caption, std::string tagName);

    std::string OpeningTag() const;
    bool WantsEndTag() const { return EndCheck->isChecked(); }

private:
    std::string FTagName;

    QComboBox* const AlignCombo = NewCombo("AlignCombo", {"center", "left", "right", "justify"});
    QComboBox* const ClearCombo = NewCombo("ClearCombo", {"left", "right", "all"});
    QComboBox* const ClassCombo = NewCombo("ClassCombo", {"Abstract", "Appendix", "Chapter", "Section"});
    QCheckBox* const NoWrapCheck = NewCheckBox("NoWrapCheck", "NOWRAP");
    QCheckBox* const EndCheck = NewCheckBox("EndCheck", {}, true);
};
