#pragma once

#include "platform/base/Text.h"

#include <QListWidget>

/// The lines of a directory listing.
class TMyListBox : public QListWidget {
    Q_OBJECT

public:
    TMyListBox();

    void SetLines(TStrings lines);
    /// As the server sent it, whatever its encoding. Empty when no line is selected.
    std::string SelectedLine() const;

signals:
    /// A line was selected, at another position than the one before.
    void OnChange();
    /// A line was double-clicked, or Enter was pressed on it.
    void OnDblClick();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    /// -1 when no line is selected.
    int ItemIndex() const;
    void Click();
    void Change();

    TStrings FLines;
    int FLastIndex = -1;
};
