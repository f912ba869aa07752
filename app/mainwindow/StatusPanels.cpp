#include "app/mainwindow/StatusPanels.h"

#include "platform/desktop/Layout.h"

TStatusPanels::TStatusPanels()
{
    setObjectName("Panel1");
    setLayout(Row({ModifiedPanel, StatusLine, Panel2}));
    layout()->setContentsMargins(2, 2, 2, 2);
    layout()->setSpacing(2);
    for (QLabel* panel : {ModifiedPanel, StatusLine, Panel2})
        panel->setFrameStyle(int{QFrame::StyledPanel} | int{QFrame::Sunken});
    StatusLine->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    // With fixed sizes, a keystroke does not have the whole window laid out again.
    for (const auto& [panel, longest] :
         {std::pair(ModifiedPanel, "00000 lines"), {Panel2, "0000000:00000"}}) {
        panel->setAlignment(Qt::AlignCenter);
        panel->setFixedSize(fontMetrics().size(0, longest).grownBy({8, 4, 8, 4}));
    }
    FSinceRepaint.start();
}

void TStatusPanels::ShowState(const QString& text)
{
    if (text == ModifiedPanel->text())
        return;
    ModifiedPanel->setText(text);
    // A file's line count changes far more often than anybody could read it.
    constexpr int readableMilliseconds = 50;
    if (FSinceRepaint.hasExpired(readableMilliseconds)) {
        ModifiedPanel->repaint();
        FSinceRepaint.restart();
    }
}

void TStatusPanels::DisplayHint(const QString& hint)
{
    StatusLine->setText(QString(hint).replace("&&", "&"));
}

void TStatusPanels::ShowCaret(int column, int line)
{
    Panel2->setText(QString(" %1:%2 ").arg(column).arg(line));
}
