#pragma once

#include "app/mainwindow/FormLayout.h"

#include <QToolButton>

/// A flat button that never takes the focus from the document, and is no wider than its face needs.
class TSpeedButton : public QToolButton {
    Q_OBJECT

public:
    TSpeedButton(QWidget* panel, const TSpeedButtonItem& item, QSize leastSize);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void initStyleOption(QStyleOptionToolButton* option) const override;

private:
    QSize FLeastSize;
};
