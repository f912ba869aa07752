/*
 * Draws a small home page on a shaded backdrop and colours its parts by how their steps compare
 * with the current one. ShowStep stores the step and asks for a repaint, and paintEvent gets a
 * colour from InkOf for each mark. Marks and landscape are placed relative to the corner of Paper,
 * and one translation of the painter puts them on the widget.
 */
#include "app/designers/wizard/PageSketch.h"

#include <QPainter>

namespace {

constexpr QRectF Paper(0, 0, 104, 172);
constexpr int Margin = 20;

/// A line of writing, or a bullet.
struct TMark {
    TWizardStep part;
    QRectF place;
};

// Each place is x, y, width and height. The band from 44 to 83 is left free for DrawLandscape.
constexpr TMark Marks[] = {
    {TWizardStep::Title, {12, 13, 62, 8}},  {TWizardStep::Title, {12, 25, 40, 5}},
    {TWizardStep::Title, {12, 35, 80, 1}},  {TWizardStep::Text, {12, 92, 80, 3}},
    {TWizardStep::Text, {12, 99, 74, 3}},   {TWizardStep::Text, {12, 106, 80, 3}},
    {TWizardStep::Text, {12, 113, 46, 3}},  {TWizardStep::Links, {13, 129, 5, 5}},
    {TWizardStep::Links, {23, 130, 48, 3}}, {TWizardStep::Links, {13, 141, 5, 5}},
    {TWizardStep::Links, {23, 142, 60, 3}}, {TWizardStep::Links, {13, 153, 5, 5}},
    {TWizardStep::Links, {23, 154, 38, 3}},
};

void FillRounded(QPainter& painter, const QRectF& place, const QBrush& brush, double radius)
{
    painter.setBrush(brush);
    painter.drawRoundedRect(place, radius, radius);
}

void DrawLandscape(QPainter& painter, const QColor& ink)
{
    QColor sky = ink;
    sky.setAlpha(80);
    FillRounded(painter, {12, 44, 56, 39}, sky, 2);
    painter.setBrush(ink);
    painter.drawEllipse(QPointF(56, 54), 4, 4);
    painter.drawPolygon(QPolygonF({{16, 79}, {32, 56}, {43, 71}, {50, 64}, {64, 79}}));
}

} // namespace

TPageSketch::TPageSketch()
{
    // 104 by 172 with 20 on each side makes 144 by 212. The width is fixed, but the height may
    // grow.
    const QSize size = Paper.size().toSize() + 2 * QSize(Margin, Margin);
    setFixedWidth(size.width());
    setMinimumHeight(size.height());
}

void TPageSketch::ShowStep(TWizardStep step)
{
    FStep = step;
    update();
}

/// The parts that are done are darker than those to come, and at the end the whole page is in colour.
QColor TPageSketch::InkOf(TWizardStep part) const
{
    // Relies on the order of TWizardStep. At Text, the title and image are dark and the links
    // light; at Intro, which has no mark, all parts are light.
    if (part == FStep || FStep == TWizardStep::Save)
        return palette().color(QPalette::Active, QPalette::Highlight);
    return part < FStep ? QColor(140, 148, 158) : QColor(208, 213, 220);
}

void TPageSketch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);

    const QColor accent = palette().color(QPalette::Active, QPalette::Highlight);
    QLinearGradient backdrop(0, 0, 0, height());
    backdrop.setStops({{0, accent}, {1, accent.darker(190)}});
    FillRounded(painter, rect(), backdrop, 4);

    // Centres the paper in the height: 20 from the top at a height of 212, 64 at 300.
    painter.translate(Margin, qRound((height() - Paper.height()) / 2));
    // Painted before the paper, so that only the strip at its right and lower edge remains visible
    // as a shadow.
    FillRounded(painter, Paper.translated(2, 3), QColor(0, 0, 0, 60), 4);
    FillRounded(painter, Paper, Qt::white, 3);
    // A radius of half the height rounds off the ends of the lines and turns the 5 by 5 bullets
    // into circles.
    for (const TMark& mark : Marks)
        FillRounded(painter, mark.place, InkOf(mark.part), mark.place.height() / 2);
    DrawLandscape(painter, InkOf(TWizardStep::Image));
}
