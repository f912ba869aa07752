#pragma once

#include "app/html/StandardColors.h"

#include <QRadioButton>
#include <QWidget>

#include <functional>

QColor ToQColor(TRgb color);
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
    /// The same for a colour that may be none of the sixteen: such a one is marked nowhere, and kept until
    /// the user picks another.
    void AddForeground(QRadioButton* radio, TRgb& color);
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
    /// A colour of the owner's, which the grid marks and changes.
    struct TTarget {
        std::function<std::optional<TColorIndex>()> marked;
        std::function<void(TColorIndex)> pick;
    };

    static TTarget TargetOf(TColorIndex& color);
    void Follow(QRadioButton* radio, TTarget target);
    static bool Marks(const std::optional<TTarget>& target, TColorIndex color);
    void PaintCell(QPainter& painter, TColorIndex color) const;
    void MoveCursor(int columns, int rows);
    void Pick(const std::optional<TTarget>& target, TColorIndex color);

    std::optional<TTarget> FForeground;
    std::optional<TTarget> FBackground;
    TColorIndex FCursor = TColorIndex::Black;
};
