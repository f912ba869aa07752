/*
 * Paints lines of coloured text on a framed sheet. Display replaces the whole content and asks for
 * a new layout and a repaint. The size hint and the painting walk the lines with the same margin,
 * pitch and text widths, so a change to one must be made in the other.
 */
#include "app/dialogs/ColorPreview.h"

#include "app/dialogs/ColorGrid.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr int Margin = 10;

} // namespace

TColorPreview::TColorPreview()
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
}

void TColorPreview::Display(const QColor& paper, std::vector<TPreviewLine> lines)
{
    FPaper = paper;
    FLines = std::move(lines);
    // The size hint depends on the lines, so the layout has to ask for it again.
    updateGeometry();
    update();
}

QSize TColorPreview::sizeHint() const
{
    // This is the least size. At a pitch of 20, four lines need 10 + 80 + 10 = 100 and fit in the
    // 131, while six need 140 and make the sheet higher.
    QSize size(221, 131);
    int bottom = Margin;
    for (const TPreviewLine& line : FLines) {
        int right = Margin;
        for (const TPreviewText& piece : line)
            right += fontMetrics().horizontalAdvance(piece.text);
        bottom += LinePitch();
        size = size.expandedTo({right + Margin, bottom + Margin});
    }
    return size;
}

void TColorPreview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    // Filling all but the outermost pixel leaves the black below as a frame.
    painter.fillRect(rect().adjusted(1, 1, -1, -1), FPaper);

    QFont pieceFont = font();
    // drawText places text by its baseline, so the ascent is added to keep the first line's top at
    // the margin.
    int baseline = Margin + fontMetrics().ascent();
    for (const TPreviewLine& line : FLines) {
        int left = Margin;
        for (const TPreviewText& piece : line) {
            pieceFont.setUnderline(piece.underlined);
            painter.setFont(pieceFont);
            painter.setPen(ToQColor(piece.color));
            painter.drawText(left, baseline, piece.text);
            left += fontMetrics().horizontalAdvance(piece.text);
        }
        baseline += LinePitch();
    }
}

int TColorPreview::LinePitch() const
{
    return std::max(20, fontMetrics().lineSpacing());
}
