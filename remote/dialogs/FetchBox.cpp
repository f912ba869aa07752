#include "remote/dialogs/FetchBox.h"

#include "platform/desktop/Strings.h"

#include <QTimer>

namespace {

constexpr std::chrono::milliseconds TimeBeforeShowing(200);

} // namespace

TFetchBox::TFetchBox(QWidget* owner, TSockets& sockets, std::string_view host)
    : TDialog(owner, "FetchBox", "Open URL")
{
    setLayout(Column({ProgressLabel, Buttons({.cancel = "CancelButton"})}));
    // Room for the longest count, so that the box keeps its size as the count grows.
    SetWidthInCharacters(ProgressLabel, 44);
    ShowProgress("Connecting to " + std::string(host) + "...");
    setWindowModality(Qt::ApplicationModal);
    FixBorder();
    // Esc and the close button reject the box as well.
    connect(this, &QDialog::rejected, this, [&sockets] { sockets.Cancel(); });
    QTimer::singleShot(TimeBeforeShowing, this, &QWidget::show);
}

void TFetchBox::ShowProgress(std::string_view text)
{
    ProgressLabel->setText(ToQString(text));
}
