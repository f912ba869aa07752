/*
 * Leads the user through the pages of a wizard and writes the resulting home page to a file. Each
 * turn of a page goes through TurnPage, which keeps the notebook, the sketch, the buttons and the
 * focus in step. Finishing checks the answers and then writes the file.
 */
#include "app/designers/PageWizDlg.h"

#include "platform/base/CodePage.h"
#include "platform/base/FileWriter.h"
#include "platform/desktop/FileDialogs.h"
#include "platform/desktop/Help.h"
#include "platform/desktop/MessageBoxes.h"

TPageWizDlg::TPageWizDlg(QWidget* owner) : TDialog(owner, "PageWizDlg", "HTML Page Builder")
{
    QBoxLayout* body = Row({FSketch, Notebook1});
    body->setSpacing(16);
    QBoxLayout* all = Column({body, Foot()});
    // The pages take any spare height, and the foot keeps its own.
    all->setStretch(0, 1);
    setLayout(all);

    OnClick(CancelButton, [this] { reject(); });
    OnClick(BitBtn1, [this] { ShowHelpTopic(this, "page_builder"); });
    OnClick(PrevButton, [this] { TurnPage(-1); });
    OnClick(NextButton, [this] { TurnPage(+1); });
    OnClick(FinishButton, [this] { accept(); });

    // A step of 0 stays on the current page but brings sketch, buttons and focus into their first
    // state.
    TurnPage(0);
    SetClientSize(444, 310);
    FixBorder();
}

QLayout* TPageWizDlg::Foot()
{
    auto* Panel1 = NewNamed<QFrame>("Panel1");
    Panel1->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    PageNumLabel->setAlignment(Qt::AlignCenter);
    return Column({
        Panel1,
        Row({CancelButton, BitBtn1, Stretch, PrevButton, NextButton, FinishButton}),
        PageNumLabel,
    });
}

void TPageWizDlg::TurnPage(int step)
{
    // No range check is needed for the buttons, as UpdateButtons disables Previous on the first
    // page and Next on the last.
    Notebook1->setCurrentIndex(Notebook1->currentIndex() + step);
    FSketch->ShowStep(static_cast<TWizardStep>(Notebook1->currentIndex()));
    UpdateButtons();
    // A page names its first field as focus proxy; without one the focus goes to Next.
    QWidget* field = Notebook1->currentWidget()->focusProxy();
    (field ? field : NextButton)->setFocus();
}

void TPageWizDlg::UpdateButtons()
{
    const int page = Notebook1->currentIndex() + 1;
    const bool isLast = page == Notebook1->count();
    PrevButton->setEnabled(page > 1);
    NextButton->setEnabled(!isLast);
    FinishButton->setEnabled(isLast);
    (isLast ? FinishButton : NextButton)->setDefault(true);
    PageNumLabel->setText(QString("%1 of %2").arg(page).arg(Notebook1->count()));
}

bool TPageWizDlg::Confirm()
{
    const TPath file = Notebook1->FileName();
    const THomePage page = Notebook1->HomePage();
    if (file.empty() || page.title.empty()) {
        ShowError(this, file.empty() ? "You must specify a file name." : "You must specify a title.");
        return false;
    }
    // The question is skipped if the user has already agreed to replace this same file.
    if (!Notebook1->HasAgreedToReplace(file) && !MayOverwrite(this, file))
        return false;

    WriteWholeFile(file, EncodeDocumentText(JoinLines(BuildHomePageHtml(page), "\r\n")));
    ShowInformation(this, "Your Home Page has been saved in the file " + file.string());
    return true;
}
