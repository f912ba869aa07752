#pragma once

#include "platform/desktop/Controls.h"

#include <QElapsedTimer>

/// The status bar: the document's state, the current hint, and the caret's place.
class TStatusPanels : public QWidget {
    Q_OBJECT

public:
    TStatusPanels();

    /// Shows even while a file is being read, when no events are handled.
    void ShowState(const QString& text);
    void DisplayHint(const QString& hint);
    void ShowCaret(int column, int line);

private:
    QElapsedTimer FSinceRepaint;

    QLabel* const ModifiedPanel = NewLabel("", "ModifiedPanel");
    QLabel* const StatusLine = NewLabel("", "StatusLine");
    QLabel* const Panel2 = NewLabel("1:1", "Panel2");
};
