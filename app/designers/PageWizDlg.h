#pragma once

#include "app/designers/wizard/PageSketch.h"
#include "app/designers/wizard/WizardPages.h"
#include "platform/desktop/Dialog.h"

/// The home page builder. It writes the page itself, and is confirmed only when that has succeeded.
class TPageWizDlg : public TDialog {
    Q_OBJECT

public:
    explicit TPageWizDlg(QWidget* owner);

    /// The file that was written, named as the user typed it.
    TPath SavedFile() const { return Notebook1->FileName(); }

protected:
    bool Confirm() override;

private:
    QLayout* Foot();
    void TurnPage(int step);
    void UpdateButtons();

    TPageSketch* const FSketch = new TPageSketch;
    TWizardPages* const Notebook1 = NewNamed<TWizardPages>("Notebook1");
    QPushButton* const CancelButton = NewButton("CancelButton", "Cancel");
    QPushButton* const BitBtn1 = NewButton("BitBtn1", "Help");
    QPushButton* const PrevButton = NewButton("PrevButton", "< &Previous ");
    QPushButton* const NextButton = NewButton("NextButton", "&Next >");
    QPushButton* const FinishButton = NewButton("FinishButton", "&Finish");
    QLabel* const PageNumLabel = NewLabel({}, "PageNumLabel");
};
