#pragma once

#include "app/dialogs/HistoryCombo.h"
#include "platform/base/Files.h"
#include "platform/desktop/Dialog.h"

/// Builds an IMG tag as its fields are filled in. The tag can then be edited, or swapped for an earlier one.
class TInsertImageBox : public TDialog {
    Q_OBJECT

public:
    /// Browse takes an image by its way from the page's folder (empty for a page without a file).
    TInsertImageBox(QWidget* owner, const std::string& source, TPath pageFolder);

    std::string Tag() const { return TextOf(TagCombo); }

private:
    bool Confirm() override;
    void BuildImgTag();
    void BrowseForImage();

    const TPath FPageFolder;
    QLineEdit* const SrcEdit = NewEdit("SrcEdit");
    QPushButton* const BrowseButton = NewButton("BrowseButton", "Browse...");
    QLineEdit* const AltEdit = NewEdit("AltEdit");
    QComboBox* const AlignCombo = NewCombo("AlignCombo", {"left", "right", "top", "texttop", "middle",
                                                          "absmiddle", "baseline", "bottom", "absbottom"});
    QLineEdit* const WidthEdit = NewEdit("WidthEdit");
    QLineEdit* const HeightEdit = NewEdit("HeightEdit");
    QLineEdit* const BorderEdit = NewEdit("BorderEdit");
    QLineEdit* const VSpaceEdit = NewEdit("VSpaceEdit");
    QLineEdit* const HSpaceEdit = NewEdit("HSpaceEdit");
    QComboBox* const TagCombo = NewHistoryCombo("TagCombo", ImageHistory);
};
