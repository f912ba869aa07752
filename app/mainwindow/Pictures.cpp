/*
 * Turns drawing functions into icons that are drawn anew for the size asked for. ToIcon wraps a
 * function in an icon engine; to show the icon, the engine makes a transparent pixmap, scales its
 * painter so that the function still sees its own 20 by 20 square, and calls it. The picture
 * functions further down set pen and brush through Use and draw paper through DrawSheet. Later
 * shapes cover earlier ones, so the order of the drawing calls is part of a picture.
 */
#include "app/mainwindow/Pictures.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>

namespace {

// A floating-point type, so that the scale keeps its fraction: 30 pixels give 30 / 20 = 1.5, where
// whole numbers would give 1.
constexpr qreal Side = 20;

// Middle tones, which stand out on a light and on a dark bar.
const QColor Outline(0x66, 0x72, 0x80);
const QColor Paper(0xFC, 0xFC, 0xFC);
const QColor Blue(0x3B, 0x82, 0xD6);
const QColor Teal(0x14, 0x5C, 0x72);
const QColor Amber(0xF2, 0xB1, 0x3C);
const QColor Red(0xD9, 0x4F, 0x45);

class TPictureEngine : public QIconEngine {
public:
    explicit TPictureEngine(TPicture picture) : FPicture(picture) {}

    QIconEngine* clone() const override { return new TPictureEngine(FPicture); }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        // The pixmap is made in device pixels and then fitted into the logical rectangle: at a
        // ratio of 2, a 20 by 20 rectangle is filled from 40 by 40 pixels.
        painter->drawPixmap(rect, pixmap(rect.size() * painter->device()->devicePixelRatio(), mode, state));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(size.width() / Side, size.height() / Side);
        FPicture(painter);
        // DestinationIn keeps the colours and multiplies their alpha by that of the fill, 80 of
        // 255, so a disabled picture shows at about 31 percent. The other modes look like the
        // normal one.
        if (mode == QIcon::Disabled) {
            painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            painter.fillRect(QRectF(0, 0, Side, Side), QColor(0, 0, 0, 80));
        }
        return pixmap;
    }

private:
    TPicture FPicture;
};

// Sets pen and brush together, so that no fill is left over from the shape before; without a fill,
// closed shapes come out as outlines.
void Use(QPainter& painter, const QColor& line, qreal width, const QBrush& fill = Qt::NoBrush)
{
    painter.setPen(QPen(line, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(fill);
}

/// A sheet of paper with its top right corner turned down.
void DrawSheet(QPainter& painter, const QRectF& sheet)
{
    // For the sheet {4.5, 2.5, 11, 15} the fold runs from (11.5, 2.5) to (15.5, 6.5), and its
    // inner corner is (11.5, 6.5).
    const QPointF foldStart = sheet.topRight() - QPointF(4, 0);
    const QPointF foldEnd = sheet.topRight() + QPointF(0, 4);
    Use(painter, Outline, 1, Paper);
    painter.drawPolygon(
        QPolygonF({sheet.topLeft(), foldStart, foldEnd, sheet.bottomRight(), sheet.bottomLeft()}));
    painter.drawPolyline(QPolygonF({foldStart, {foldStart.x(), foldEnd.y()}, foldEnd}));
}

} // namespace

QIcon ToIcon(TPicture picture)
{
    // The icon takes ownership of the engine.
    return QIcon(new TPictureEngine(picture));
}

// The desktop's copy of this one is app/vornikax.svg.
void ProgramPicture(QPainter& painter)
{
    Use(painter, Teal, 1, Teal);
    painter.drawRoundedRect(QRectF(1, 1, 18, 18), 4, 4);
    Use(painter, Paper, 1.4);
    painter.drawPolyline(QPolygonF({{5.4, 7.4}, {3, 10}, {5.4, 12.6}}));
    painter.drawPolyline(QPolygonF({{14.6, 7.4}, {17, 10}, {14.6, 12.6}}));
    Use(painter, Amber, 1.7);
    painter.drawPolyline(QPolygonF({{7.6, 6.4}, {10, 13.8}, {12.4, 6.4}}));
}

void NewPicture(QPainter& painter)
{
    DrawSheet(painter, {4.5, 2.5, 11, 15});
    Use(painter, Blue, 1.2);
    painter.drawPolyline(QPolygonF({{8.7, 9.5}, {6.7, 11.7}, {8.7, 13.9}}));
    painter.drawPolyline(QPolygonF({{11.3, 9.5}, {13.3, 11.7}, {11.3, 13.9}}));
}

void OpenPicture(QPainter& painter)
{
    Use(painter, Amber.darker(140), 1, Amber.darker(112));
    painter.drawPolygon(
        QPolygonF({{1.5, 3.5}, {7, 3.5}, {8.5, 5.5}, {15.5, 5.5}, {15.5, 16.5}, {1.5, 16.5}}));
    // Only the brush changes; the front of the folder keeps the dark outline set above.
    painter.setBrush(Amber.lighter(125));
    painter.drawPolygon(QPolygonF({{4.5, 8.5}, {18.5, 8.5}, {15.5, 16.5}, {1.5, 16.5}}));
}

void SavePicture(QPainter& painter)
{
    Use(painter, Blue.darker(130), 1, Blue);
    painter.drawPolygon(QPolygonF({{2.5, 2.5}, {15, 2.5}, {17.5, 5}, {17.5, 17.5}, {2.5, 17.5}}));
    // fillRect uses neither the current pen nor the brush, so these areas get no outline.
    painter.fillRect(QRectF(6, 3, 8, 5), Paper);
    painter.fillRect(QRectF(11, 4, 2, 3), Blue);
    painter.fillRect(QRectF(5, 11, 10, 6), Paper);
}

void CutPicture(QPainter& painter)
{
    Use(painter, Outline.lighter(120), 1.7);
    painter.drawLine(QLineF(6, 2.5, 12.3, 12.8));
    painter.drawLine(QLineF(14, 2.5, 7.7, 12.8));
    Use(painter, Red, 1.6);
    painter.drawEllipse(QPointF(6, 15), 2.5, 2.5);
    painter.drawEllipse(QPointF(14, 15), 2.5, 2.5);
}

void CopyPicture(QPainter& painter)
{
    DrawSheet(painter, {2.5, 1.5, 10, 12});
    DrawSheet(painter, {7.5, 6.5, 10, 12});
}

void PastePicture(QPainter& painter)
{
    Use(painter, Amber.darker(160), 1, Amber.darker(115));
    painter.drawRoundedRect(QRectF(2.5, 3.5, 12, 13), 1, 1);
    Use(painter, Outline, 1, Outline.lighter(160));
    painter.drawRoundedRect(QRectF(5.5, 1.5, 6, 4), 1, 1);
    DrawSheet(painter, {8.5, 7.5, 9, 11});
}

void UndoPicture(QPainter& painter)
{
    QPainterPath shaft({4, 7.5});
    // Starts at the top of the circle, (12.5, 7.5), and turns clockwise to the bottom, (12.5,
    // 16.5). arcTo itself adds the straight line from (4, 7.5) to that start.
    shaft.arcTo(QRectF(8, 7.5, 9, 9), 90, -180);
    shaft.lineTo(7, 16.5);
    Use(painter, Blue, 2);
    painter.drawPath(shaft);
    painter.drawPolyline(QPolygonF({{7.5, 3.5}, {3.5, 7.5}, {7.5, 11.5}}));
}

void ExitPicture(QPainter& painter)
{
    Use(painter, Outline.lighter(120), 1.6);
    // The frame is open on the right from y = 5.5 to 14.5, where the arrow passes through at y =
    // 10.
    painter.drawPolyline(QPolygonF({{11, 5.5}, {11, 3}, {3, 3}, {3, 17}, {11, 17}, {11, 14.5}}));
    Use(painter, Red, 2);
    painter.drawLine(QLineF(8, 10, 17, 10));
    painter.drawPolyline(QPolygonF({{14.5, 7}, {17.5, 10}, {14.5, 13}}));
}
