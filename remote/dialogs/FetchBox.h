#pragma once

#include "platform/desktop/Dialog.h"
#include "platform/sockets/Sockets.h"

/// Shows how much of a fetch has arrived, and stops it on Cancel or Esc.
///
/// It appears only once the fetch has taken a moment, so that a quick one does not flash it. While it is up,
/// the program's other windows are blocked.
class TFetchBox : public TDialog {
    Q_OBJECT

public:
    TFetchBox(QWidget* owner, TSockets& sockets, std::string_view host);

    void ShowProgress(std::string_view text);

private:
    QLabel* const ProgressLabel = NewLabel({}, "ProgressLabel");
};
