#pragma once

#include "app/dialogs/ColorGrid.h"
#include "app/dialogs/ColorPreview.h"
#include "app/html/BodyTag.h"
#include "platform/base/Files.h"
#include "platform/desktop/Dialog.h"

/// Asks for the background and the colours of a page.
class TTBackgroundBox : public TDialog {
    Q_OBJECT

public:
    /// Browse takes an image by its way from the page's folder (empty for a page without a file).
    TTBackgroundBox(QWidget* owner, TPath pageFolder);

    std::string BodyTag() const;
    bool WantsEndTag() const { return EndTagCheck->isChecked(); }

private:
    void DrawPreview();
    void BrowseForImage();

    const TPath FPageFolder;
    TBodyOptions FBody;

    QRadioButton* const TextRadio = NewRadioButton("TextRadio", "Text", true);
    QRadioButton* const LinkRadio = NewRadioButton("LinkRadio", "Link");
    QRadioButton* const VLinkRadio = NewRadioButton("VLinkRadio", "Visited Link");
    QRadioButton* const ALinkRadio = NewRadioButton("ALinkRadio", "Active Link");
    TColorGrid* const ColorGrid1 = NewNamed<TColorGrid>("ColorGrid1");
    TColorPreview* const PaintBox1 = NewNamed<TColorPreview>("PaintBox1");
    QLineEdit* const ImagePathEdit = NewEdit("ImagePathEdit");
    QPushButton* const BrowseBtn = NewButton("BrowseBtn", "Browse");
    QCheckBox* const EndTagCheck = NewCheckBox("EndTagCheck", "Include </BODY> tag");
};
