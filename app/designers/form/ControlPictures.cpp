/*
 * Paints a small picture for each kind of control and packs it into an icon at three resolutions.
 * ControlPicture prepares a transparent pixmap per scale and has a short-lived TSketcher draw on
 * it. Draw composes the picture from boxes, strokes and dots, with coordinates in a field of 32 by
 * 24 units whatever the scale, and colours from the given palette.
 */
#include "app/designers/form/ControlPictures.h"

#include <QPainter>

namespace {

/// Draws the strokes of which the pictures are made, in a field of ControlPictureSize.
class TSketcher {
public:
    TSketcher(QPixmap& sheet, const QPalette& palette) : FPainter(&sheet), FPalette(palette)
    {
        FPainter.setRenderHint(QPainter::Antialiasing);
    }

    void Draw(TControlKind kind);

private:
    void Box(const QRectF& box, QPalette::ColorRole fill, double radius = 2);
    void Stroke(const QList<QPointF>& points, QPalette::ColorRole color, double width = 1.6);
    void Dot(QPointF center, double radius, QPalette::ColorRole color);

    QPainter FPainter;
    // Only a reference, so the palette has to outlive the sketcher.
    const QPalette& FPalette;
};

void TSketcher::Box(const QRectF& box, QPalette::ColorRole fill, double radius)
{
    QColor outline = FPalette.color(QPalette::WindowText);
    outline.setAlpha(150);
    FPainter.setPen(outline);
    FPainter.setBrush(FPalette.color(fill));
    // Moved in by half a unit so that the one-unit outline falls on whole pixels: a box of 26 by
    // 14 at (2, 5) is drawn as 25 by 13 at (2.5, 5.5).
    FPainter.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}

void TSketcher::Stroke(const QList<QPointF>& points, QPalette::ColorRole color, double width)
{
    FPainter.setPen(QPen(FPalette.color(color), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // A polyline is not filled, so the brush left over from Box or Dot does not matter here.
    FPainter.drawPolyline(QPolygonF(points));
}

void TSketcher::Dot(QPointF center, double radius, QPalette::ColorRole color)
{
    // Box and Stroke leave a pen behind, which would outline the dot and make it larger.
    FPainter.setPen(Qt::NoPen);
    FPainter.setBrush(FPalette.color(color));
    FPainter.drawEllipse(center, radius, radius);
}

void TSketcher::Draw(TControlKind kind)
{
    using enum QPalette::ColorRole;
    // Both shapes have their centre at (15, 12), so the pictures line up when stacked in a column.
    const QRectF field(2, 5, 26, 14);
    const QRectF square(8, 5, 14, 14);

    switch (kind) {
    case TControlKind::Text:
        Box(field, Base);
        Stroke({{6.5, 12.5}, {15.5, 12.5}}, Text, 1);
        Stroke({{19, 9}, {19, 15}}, Highlight, 2);
        break;
    case TControlKind::CheckBox:
        Box(square, Base);
        Stroke({{11.5, 12}, {14, 15}, {18.5, 9}}, Highlight, 2);
        break;
    case TControlKind::RadioButton:
        // The inset in Box leaves 13 by 13 units, so a radius of 6.5 turns the square into a
        // circle.
        Box(square, Base, 6.5);
        Dot(square.center(), 3.5, Highlight);
        break;
    case TControlKind::TextArea:
        Box({2, 2, 26, 20}, Base);
        Stroke({{6.5, 7.5}, {23.5, 7.5}}, Text, 1);
        Stroke({{6.5, 11.5}, {21.5, 11.5}}, Text, 1);
        Stroke({{6.5, 15.5}, {13.5, 15.5}}, Text, 1);
        Stroke({{17, 15}, {17, 18}}, Highlight, 2);
        break;
    case TControlKind::Password:
        Box(field, Base);
        for (const double x : {9, 15, 21})
            Dot({x, 12}, 2, Highlight);
        break;
    case TControlKind::Submit:
        Box(field, Highlight, 3);
        Stroke({{10, 12}, {20, 12}}, HighlightedText);
        Stroke({{17, 9}, {20, 12}, {17, 15}}, HighlightedText);
        break;
    case TControlKind::Reset:
        Box(field, Button, 3);
        Stroke({{12, 9}, {18, 15}}, ButtonText);
        Stroke({{18, 9}, {12, 15}}, ButtonText);
        break;
    case TControlKind::Select:
        Box(field, Base);
        Stroke({{6.5, 12.5}, {13.5, 12.5}}, Text, 1);
        Stroke({{18, 10.5}, {21, 14}, {24, 10.5}}, Highlight, 2);
        break;
    }
}

} // namespace

QIcon ControlPicture(TControlKind kind, const QPalette& palette)
{
    QIcon picture;
    for (const int scale : {1, 2, 3}) {
        QPixmap sheet(ControlPictureSize * scale);
        // Must come before painting starts: it lets the sketcher use the same coordinates on a
        // sheet of 64 by 48 pixels as on one of 32 by 24.
        sheet.setDevicePixelRatio(scale);
        // A new pixmap has undefined contents.
        sheet.fill(Qt::transparent);
        // The temporary sketcher ends its painter with this statement, before the pixmap is shared
        // with the icon.
        TSketcher(sheet, palette).Draw(kind);
        picture.addPixmap(sheet);
    }
    return picture;
}
