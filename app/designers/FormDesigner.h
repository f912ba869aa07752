/*
 * Declares a dialog that keeps the placed controls in a list and derives the HTML lines from it on
 * demand, so the lines are only as fresh as the last preview or confirmation.
 */
#pragma once

#include "app/designers/form/ControlPalette.h"
#include "app/designers/form/CreationArea.h"
#include "app/designers/form/SortableList.h"
#include "platform/desktop/Dialog.h"

/// The form designer.
class TFormDesigner : public TDialog {
    Q_OBJECT

public:
    explicit TFormDesigner(QWidget* owner);

    /// The form, once the dialog has been confirmed.
    const TStrings& HtmlLines() const { return FHtmlLines; }

protected:
    bool Confirm() override;

private:
    void PlaceControl(QPoint position);
    void PreviewButtonClick();
    void ClearButtonClick();
    void BuildFormHtml();

    TSortableList FControlList;
    // A preview fills this too, so its having content does not prove confirmation.
    TStrings FHtmlLines;

    TControlPalette* const Panel1 = NewNamed<TControlPalette>("Panel1");
    TCreationArea* const CreationArea = NewNamed<TCreationArea>("CreationArea");
    QPushButton* const PreviewButton = NewButton("PreviewButton", "&Source");
    QPushButton* const ClearButton = NewButton("ClearButton", "&Clear");
};
