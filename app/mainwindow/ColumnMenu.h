#pragma once

#include <QMenu>

/// A menu in two columns.
///
/// Qt starts a new column only where the screen ends. So this menu claims a bottom margin that brings the end
/// up to the chosen item, and leaves that margin out of its size again.
class TColumnMenu : public QMenu {
    Q_OBJECT

public:
    using QMenu::QMenu;

    void StartColumnAt(QAction* item) { FColumnStart = item; }
    void PopUpAt(const QPoint& position);

    QSize sizeHint() const override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QPoint FPosition;
    QAction* FColumnStart = nullptr;
};
