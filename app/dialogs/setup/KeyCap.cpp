/*
 * Draws a checkable button as a key cap with one or two legends. The state that Qt keeps (checked,
 * down, enabled, hovered, focused) and FShifted decide the look, and paintEvent works it out anew
 * at each repaint.
 */
#include "app/dialogs/setup/KeyCap.h"

#include <QPainter>

TKeyCap::TKeyCap(const QString& legend, const QString& shiftLegend, qreal keyWidths)
    : FLegend(legend), FShiftLegend(shiftLegend), FKeyWidths(keyWidths)
{
    // A single & in a button's text marks a shortcut letter, so it is doubled here. Painting uses
    // FLegend, which keeps the plain character.
    setText(QString(legend).replace(u'&', "&&"));
    setCheckable(true);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Makes Qt repaint the key when the mouse enters or leaves, which the highlighted outline
    // needs.
    setAttribute(Qt::WA_Hover);
}

int TKeyCap::Pitch(const QFontMetrics& metrics)
{
    // Leaves room for two legends. With a font height of 16 the pitch is 46; the margins and the
    // travel leave a face 39 high, and each half, less 2, has 17.5 for its legend.
    return 2 * metrics.height() + 14;
}

void TKeyCap::SetShifted(bool shifted)
{
    FShifted = shifted;
    update();
}

QSize TKeyCap::sizeHint() const
{
    const int pitch = Pitch(fontMetrics());
    return {qRound(FKeyWidths * pitch), pitch};
}

void TKeyCap::paintEvent(QPaintEvent*)
{
    constexpr qreal radius = 4;
    constexpr qreal travel = 2;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF body = QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5);
    // Both faces are equally high. A key that is down sits 2 pixels lower and covers most of the
    // edge drawn below.
    const QRectF face =
        isChecked() || isDown() ? body.adjusted(0, travel, 0, 0) : body.adjusted(0, 0, 0, -travel);

    // A shade of the text colour stands out from the page under a light theme and a dark one alike.
    QColor edge = palette().color(QPalette::Active, QPalette::WindowText);
    edge.setAlphaF(isEnabled() ? 0.45F : 0.15F);
    painter.setPen(Qt::NoPen);
    painter.setBrush(edge);
    painter.drawRoundedRect(body.adjusted(0, travel, 0, 0.5), radius, radius);

    painter.setPen(isEnabled() && underMouse() ? palette().highlight().color() : edge);
    painter.setBrush(isChecked()   ? palette().highlight()
                     : isEnabled() ? palette().base()
                                   : palette().window());
    painter.drawRoundedRect(face, radius, radius);

    if (FShiftLegend.isEmpty()) {
        PaintLegend(painter, face, FLegend, !FShifted);
    } else {
        const qreal half = face.height() / 2;
        PaintLegend(painter, face.adjusted(0, 2, 0, -half), FShiftLegend, FShifted);
        PaintLegend(painter, face.adjusted(0, half, 0, -2), FLegend, !FShifted);
    }

    if (hasFocus()) {
        painter.setPen(QPen(palette().windowText(), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        // The ring just fits the 2.5 pixel margin around the body: 2 pixels out, plus half the
        // pen's width.
        painter.drawRoundedRect(body.adjusted(-2, -2, 2, 2), radius + 1, radius + 1);
    }
}

void TKeyCap::PaintLegend(QPainter& painter, const QRectF& place, const QString& legend, bool applies) const
{
    QColor ink = palette().color(QPalette::Active, isChecked() ? QPalette::HighlightedText : QPalette::Text);
    const bool standsOut = applies && isEnabled();
    ink.setAlphaF(standsOut ? 1.0F : 0.5F);
    QFont legendFont = font();
    legendFont.setBold(standsOut);
    painter.setPen(ink);
    painter.setFont(legendFont);
    painter.drawText(place, Qt::AlignCenter | Qt::TextDontClip, legend);
}
