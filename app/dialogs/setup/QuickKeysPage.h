#pragma once

#include "platform/desktop/Controls.h"

#include <QTableWidget>

/// A grid with a copy of the QuickKeys in force.
class TQuickKeysPage : public QWidget {
    Q_OBJECT

public:
    TQuickKeysPage();

    /// Puts the grid's texts in force, also one that is still being typed.
    void Apply();

private:
    QTableWidget* const StringGrid1 = NewNamed<QTableWidget>("StringGrid1");
};
