#include "platform/desktop/Glyphs.h"

#include <QDialogButtonBox>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStyle>

#include <utility>

namespace {

void Draw(QPainter& painter, TGlyph glyph, const QRectF& box)
{
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal side = std::min(box.width(), box.height());
    const QRectF square(box.center() - QPointF(side, side) / 2, QSizeF(side, side));
    const QColor ink = glyph == TGlyph::Warning ? Qt::black : Qt::white;

    if (glyph == TGlyph::Warning) {
        const qreal edge = side / 16;
        QPainterPath triangle;
        triangle.moveTo(square.center().x(), square.top() + edge);
        triangle.lineTo(square.right() - edge, square.bottom() - 2 * edge);
        triangle.lineTo(square.left() + edge, square.bottom() - 2 * edge);
        triangle.closeSubpath();
        painter.setPen(QPen(QColor(0x8a, 0x6d, 0x00), edge, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(QColor(0xf5, 0xc2, 0x11));
        painter.drawPath(triangle);
    } else {
        const QColor disc = glyph == TGlyph::Error ? QColor(0xc0, 0x1c, 0x28) : QColor(0x1c, 0x71, 0xd8);
        painter.setPen(Qt::NoPen);
        painter.setBrush(disc);
        painter.drawEllipse(square.adjusted(side / 32, side / 32, -side / 32, -side / 32));
    }

    if (glyph == TGlyph::Error) {
        // A cross of strokes, which needs no font.
        const qreal arm = side * 0.2;
        painter.setPen(QPen(ink, side / 7, Qt::SolidLine, Qt::RoundCap));
        const QPointF middle = square.center();
        painter.drawLine(middle + QPointF(-arm, -arm), middle + QPointF(arm, arm));
        painter.drawLine(middle + QPointF(-arm, arm), middle + QPointF(arm, -arm));
        return;
    }
    const QString mark = glyph == TGlyph::Information ? "i" : glyph == TGlyph::Question ? "?" : "!";
    QFont font;
    font.setBold(true);
    font.setPixelSize(std::max(1, qRound(side * (glyph == TGlyph::Warning ? 0.62 : 0.78))));
    painter.setFont(font);
    painter.setPen(ink);
    const QRectF room = glyph == TGlyph::Warning ? square.adjusted(0, side * 0.18, 0, -side * 0.04) : square;
    painter.drawText(room, Qt::AlignCenter, mark);
}

/// Paints itself afresh for every size that is asked of it.
class TPaintedEngine : public QIconEngine {
public:
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap picture(size);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        paint(&painter, picture.rect(), mode, state);
        return picture;
    }
};

class TDrawnEngine : public TPaintedEngine {
public:
    explicit TDrawnEngine(TGlyph glyph) : FGlyph(glyph) {}

    QIconEngine* clone() const override { return new TDrawnEngine(FGlyph); }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        painter->save();
        if (mode == QIcon::Disabled)
            painter->setOpacity(0.4);
        Draw(*painter, FGlyph, rect);
        painter->restore();
    }

private:
    TGlyph FGlyph;
};

/// Another icon in the left square of a wider picture: the rest is the room before the caption.
class TPaddedEngine : public TPaintedEngine {
public:
    explicit TPaddedEngine(QIcon glyph) : FGlyph(std::move(glyph)) {}

    QIconEngine* clone() const override { return new TPaddedEngine(FGlyph); }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        FGlyph.paint(painter, QRect(rect.topLeft(), QSize(rect.height(), rect.height())), Qt::AlignCenter,
                     mode, state);
    }

private:
    QIcon FGlyph;
};

QString ThemeName(TGlyph glyph)
{
    switch (glyph) {
    case TGlyph::Information: return "dialog-information";
    case TGlyph::Question: return "dialog-question";
    case TGlyph::Warning: return "dialog-warning";
    default: return "dialog-error";
    }
}

} // namespace

QIcon DrawnGlyph(TGlyph glyph)
{
    return QIcon(new TDrawnEngine(glyph));
}

QPixmap MessageBoxPicture(TGlyph glyph, int size, qreal scale)
{
    const QSize wanted(size, size);
    // A theme's icon is never scaled up, so one without pixels enough comes back smaller.
    const QPixmap themes = QIcon::fromTheme(ThemeName(glyph)).pixmap(wanted, scale);
    if (!themes.isNull() && themes.deviceIndependentSize().toSize() == wanted &&
        themes.devicePixelRatio() >= scale)
        return themes;
    return DrawnGlyph(glyph).pixmap(wanted, scale);
}

void SetGlyphs(QDialogButtonBox& box)
{
    constexpr std::pair<QDialogButtonBox::StandardButton, QStyle::StandardPixmap> stylesGlyphs[] = {
        {QDialogButtonBox::Ok, QStyle::SP_DialogOkButton},
        {QDialogButtonBox::Cancel, QStyle::SP_DialogCancelButton},
        {QDialogButtonBox::Yes, QStyle::SP_DialogYesButton},
        {QDialogButtonBox::No, QStyle::SP_DialogNoButton},
    };
    for (QAbstractButton* button : box.buttons()) {
        // Our buttons have their glyphs on every desktop, and not only where its theme asks for them.
        const QDialogButtonBox::StandardButton role = box.standardButton(button);
        if (role == QDialogButtonBox::Help)
            button->setIcon(DrawnGlyph(TGlyph::Question));
        for (const auto& [each, glyph] : stylesGlyphs) {
            if (role == each)
                button->setIcon(box.style()->standardIcon(glyph));
        }
        if (button->icon().isNull() || button->text().isEmpty())
            continue;
        const int side = button->iconSize().height();
        button->setIcon(QIcon(new TPaddedEngine(button->icon())));
        button->setIconSize({side * 3 / 2, side});
    }
}
