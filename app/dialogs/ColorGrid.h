#pragma once

#include "app/html/StandardColors.h"

#include <QRadioButton>
#include <QWidget>

QColor ToQColor(TColorIndex index);

/// The sixteen colours, four by four. It changes its owner's colours in place.
///
/// The left mouse button or Space picks the foreground, marked "FG"; the right button or Shift+Space picks
/// the background, marked "BG". The arrow keys move among the colours.
class TColorGrid : public QWidget {
    Q_OBJECT

public:
    TColorGrid();

    /// While the radio button is checked, `color` is the foreground.
    void AddForeground(QRadioButton* radio, TColorIndex& color);
    /// Without this, the grid offers no background.
    void SetBackground(TColorIndex& color);

    QRect CellRect(TColorIndex color) const;
    QSize sizeHint() const override;

signals:
    void Picked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void PaintCell(QPainter& painter, TColorIndex color) const;
    void MoveCursor(int columns, int rows);
    void Pick(TColorIndex* target, TColorIndex color);

    TColorIndex* FForeground = nullptr;
    TColorIndex* FBackground = nullptr;
    TColorIndex FCursor = TColorIndex::Black;
};
