/*
 * Draws a square of standard colours and lets mouse or keyboard assign them to variables that
 * belong to the owner. Each such variable is wrapped in a TTarget, a pair of functions that read
 * and write it through a reference, so indexed and RGB colours are handled alike. The checked
 * radio button decides which target is the foreground. Mouse and Space both end in Pick, which
 * writes the variable, repaints and emits Picked.
 */
#include "app/dialogs/ColorGrid.h"

#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int Side = 4;

/// The room around each colour, in which the keyboard's cursor is drawn.
constexpr int Gap = 3;

// Colours run row by row: index 6 gives column 6 % 4 = 2 and row 6 / 4 = 1.
QPoint PlaceOf(TColorIndex color)
{
    return {static_cast<int>(color) % Side, static_cast<int>(color) / Side};
}

// The inverse of PlaceOf. Column and row are clamped separately, so a step past the right edge
// stays in its row: column 4, row 1 becomes column 3 and gives 7, not 8.
TColorIndex ColorAt(int column, int row)
{
    return static_cast<TColorIndex>(std::clamp(row, 0, Side - 1) * Side + std::clamp(column, 0, Side - 1));
}

} // namespace

QColor ToQColor(TRgb color)
{
    return {color.red, color.green, color.blue};
}

QColor ToQColor(TColorIndex index)
{
    return ToQColor(StandardColor(index));
}

TColorGrid::TColorGrid()
{
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // With this policy Qt delivers right clicks to mousePressEvent, which needs them to pick the
    // background.
    setContextMenuPolicy(Qt::PreventContextMenu);
}

void TColorGrid::AddForeground(QRadioButton* radio, TColorIndex& color)
{
    Follow(radio, TargetOf(color));
}

// The mark is looked up from the RGB value at each call. A colour outside the standard set has no
// index, and it is overwritten only when pick runs.
void TColorGrid::AddForeground(QRadioButton* radio, TRgb& color)
{
    Follow(radio, {.marked = [&color] { return StandardIndexOf(color); },
                   .pick = [&color](TColorIndex picked) { color = StandardColor(picked); }});
}

void TColorGrid::SetBackground(TColorIndex& color)
{
    FBackground = TargetOf(color);
    update();
}

TColorGrid::TTarget TColorGrid::TargetOf(TColorIndex& color)
{
    return {.marked = [&color] { return std::optional(color); },
            .pick = [&color](TColorIndex picked) { color = picked; }};
}

void TColorGrid::Follow(QRadioButton* radio, TTarget target)
{
    // When the choice moves, the button being unchecked signals too. It is ignored, since the
    // newly checked one sets the foreground.
    const auto follow = [this, target](bool checked) {
        if (!checked)
            return;
        FForeground = target;
        // A colour with no index leaves the cursor where it was.
        FCursor = target.marked().value_or(FCursor);
        update();
    };
    connect(radio, &QRadioButton::toggled, this, follow);
    // A button that is already checked sends no signal, so its target is taken over here.
    follow(radio->isChecked());
}

bool TColorGrid::Marks(const std::optional<TTarget>& target, TColorIndex color)
{
    // An empty optional equals no colour, so a target outside the standard set is never marked.
    return target && target->marked() == color;
}

// In a grid 152 pixels wide and high a cell measures 38, so colour 6 starts at x = 76, y = 38.
QRect TColorGrid::CellRect(TColorIndex color) const
{
    const QSize cell(width() / Side, height() / Side);
    const QPoint place = PlaceOf(color);
    return {QPoint(place.x() * cell.width(), place.y() * cell.height()), cell};
}

QSize TColorGrid::sizeHint() const
{
    // Each cell has room for two lines of text, "FG" above "BG", and the gap on both sides. A font
    // height of 16 gives 2 * 16 + 2 * 3 = 38.
    const int cell = 2 * fontMetrics().height() + 2 * Gap;
    return {Side * cell, Side * cell};
}

void TColorGrid::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont markFont = font();
    markFont.setBold(true);
    painter.setFont(markFont);
    for (int index = 0; index < StandardColorCount; ++index)
        PaintCell(painter, static_cast<TColorIndex>(index));

    if (hasFocus()) {
        painter.setPen(QPen(palette().highlight(), 2));
        painter.setBrush(Qt::NoBrush);
        // The outline is 2 pixels wide and set in by 1, so it stays within the gap and off the
        // colour.
        painter.drawRoundedRect(CellRect(FCursor).adjusted(1, 1, -1, -1), 4, 4);
    }
}

void TColorGrid::PaintCell(QPainter& painter, TColorIndex color) const
{
    constexpr qreal inset = Gap + 0.5; // so that the outline falls on whole pixels
    const QRectF swatch = QRectF(CellRect(color)).adjusted(inset, inset, -inset, -inset);
    const QColor fill = ToQColor(color);
    painter.setPen(Qt::darkGray);
    painter.setBrush(fill);
    painter.drawRoundedRect(swatch, 2, 2);

    QStringList marks;
    if (Marks(FForeground, color))
        marks << "FG";
    if (Marks(FBackground, color))
        marks << "BG";
    // Dark fills get white marks and light ones black: pure blue has a gray value of 39, pure
    // yellow 215.
    painter.setPen(qGray(fill.rgb()) > 140 ? Qt::black : Qt::white);
    painter.drawText(swatch, Qt::AlignCenter | Qt::TextDontClip, marks.join(u'\n'));
}

void TColorGrid::mousePressEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    // Multiplying before dividing keeps the integer result exact: x = 80 in a width of 152 gives
    // 320 / 152 = column 2.
    const TColorIndex color = ColorAt(point.x() * Side / width(), point.y() * Side / height());
    if (event->button() == Qt::LeftButton)
        Pick(FForeground, color);
    else if (event->button() == Qt::RightButton)
        Pick(FBackground, color);
}

void TColorGrid::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left: MoveCursor(-1, 0); break;
    case Qt::Key_Right: MoveCursor(1, 0); break;
    case Qt::Key_Up: MoveCursor(0, -1); break;
    case Qt::Key_Down: MoveCursor(0, 1); break;
    case Qt::Key_Space:
        Pick(event->modifiers() & Qt::ShiftModifier ? FBackground : FForeground, FCursor);
        break;
    // The base class ignores keys it has no use for, so they travel on to the parent widget.
    default: QWidget::keyPressEvent(event);
    }
}

// Moves the cursor only. No colour changes and Picked is not emitted until Space is pressed.
void TColorGrid::MoveCursor(int columns, int rows)
{
    const QPoint place = PlaceOf(FCursor);
    FCursor = ColorAt(place.x() + columns, place.y() + rows);
    update();
}

// The owner's colour is written before Picked is emitted, so a slot already reads the new value.
// Without a target nothing happens, and the cursor stays too.
void TColorGrid::Pick(const std::optional<TTarget>& target, TColorIndex color)
{
    if (!target)
        return;
    target->pick(color);
    FCursor = color;
    update();
    emit Picked();
}
