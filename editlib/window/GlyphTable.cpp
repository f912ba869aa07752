#include "editlib/window/GlyphTable.h"

#include "platform/base/CodePage.h"

#include <QGlyphRun>
#include <QTextLayout>
#include <QtMath>

#include <unicode/uchar.h>

#include <algorithm>
#include <tuple>

namespace {

int AdvanceOf(const QRawFont& font, quint32 glyph)
{
    return qRound(font.advancesForGlyphIndexes(QList<quint32>{glyph}).value(0).x());
}

/// The glyphs of a text as the desktop shapes it in a font, and its width.
struct TShaped {
    QList<QGlyphRun> runs;
    qreal width;
    qreal ascent;
};

TShaped ShapeIn(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    return {layout.glyphRuns(), line.horizontalAdvance(), line.ascent()};
}

bool IsMark(uint character)
{
    const QChar::Category category = QChar::category(character);
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_Enclosing;
}

/// Where no font has a character, the desktop draws boxes from a stand-in that claims every character but
/// has neither a name nor a character map.
bool IsAFontFile(const QRawFont& font)
{
    return !font.fontTable("cmap").isEmpty();
}

bool IsVariationSelector(uint character)
{
    return (character >= 0xFE00 && character <= 0xFE0F) || (character >= 0xE0100 && character <= 0xE01EF);
}

/// A variation selector only asks for one of the looks of the character in front of it, which a font that
/// has that character gives it or not, so it does not count against the font.
bool HasEveryCharacter(const QRawFont& font, const QString& text)
{
    const QList<uint> characters = text.toUcs4();
    return std::ranges::all_of(characters, [&font](uint character) {
        return IsVariationSelector(character) || font.supportsCharacter(character);
    });
}

bool Has(uint character, UProperty property)
{
    return u_hasBinaryProperty(static_cast<UChar32>(character), property) != 0;
}

/// Whether browsers draw a cluster as a colour emoji: one that is a picture by default (Emoji_Presentation),
/// alone or with a skin tone or tags; one that asks for the emoji look (U+FE0F); a pictograph with a skin
/// tone; and pictographs joined by U+200D, whatever their parts look like alone. U+FE0E asks for text.
bool IsEmoji(const QList<uint>& characters)
{
    if (characters.isEmpty() || characters.contains(0xFE0E))
        return false;
    if (characters.contains(0xFE0F) || Has(characters.front(), UCHAR_EMOJI_PRESENTATION))
        return true;
    if (Has(characters.front(), UCHAR_EMOJI_MODIFIER_BASE) && characters.size() > 1 &&
        Has(characters[1], UCHAR_EMOJI_MODIFIER))
        return true;
    for (qsizetype each = 1; each + 1 < characters.size(); ++each) {
        if (characters[each] == 0x200D && Has(characters[each - 1], UCHAR_EXTENDED_PICTOGRAPHIC) &&
            Has(characters[each + 1], UCHAR_EXTENDED_PICTOGRAPHIC))
            return true;
    }
    return false;
}

bool IsColorFont(const QRawFont& font)
{
    return std::ranges::any_of(std::array{"CBDT", "COLR", "sbix", "SVG "},
                               [&font](const char* table) { return !font.fontTable(table).isEmpty(); });
}

/// A glyph of a shaped cluster, before it is placed.
struct TShapedGlyph {
    QRawFont font;
    QString family; ///< empty for the stand-in that draws boxes, which has no name to ask for
    QString style;
    quint32 index;
    QPointF place;
    qreal advance;
};

/// The glyphs from left to right. The desktop hands the runs of a layout over in an order that changes from
/// one start of the program to the next, and that order must not change the drawing.
std::vector<TShapedGlyph> GlyphsInOrder(const QList<QGlyphRun>& runs)
{
    std::vector<TShapedGlyph> glyphs;
    for (const QGlyphRun& run : runs) {
        const QRawFont& font = run.rawFont();
        // Where no font holds a script its run comes in the stand-in, whose name Qt 6.4 crashes to ask for.
        const bool named = IsAFontFile(font);
        const QString family = named ? font.familyName() : QString();
        const QString style = named ? font.styleName() : QString();
        const QList<QPointF> advances = font.advancesForGlyphIndexes(run.glyphIndexes());
        for (qsizetype each = 0; each < run.glyphIndexes().size(); ++each)
            glyphs.push_back({font, family, style, run.glyphIndexes()[each], run.positions().value(each),
                              advances.value(each).x()});
    }
    const auto order = [](const TShapedGlyph& glyph) {
        return std::tuple(glyph.place.x(), std::cref(glyph.family), std::cref(glyph.style), glyph.index);
    };
    std::ranges::sort(glyphs, [&order](const auto& a, const auto& b) { return order(a) < order(b); });
    return glyphs;
}

} // namespace

TGlyphTable::TGlyphTable(const QFont& font) : FFont(font), FFonts{QRawFont::fromFont(font)}
{
    const QRawFont& raw = FFonts.front();
    const auto advanceOf = [&raw](const QString& character) {
        return AdvanceOf(raw, raw.glyphIndexesForString(character).value(0));
    };
    const int widthOfW = advanceOf("W");
    FIsFixedWidth = advanceOf("i") == widthOfW;
    FAverageWidth = std::max(1, FIsFixedWidth ? widthOfW : qRound(raw.averageCharWidth()));
    FAscent = qCeil(raw.ascent());
    FLineHeight = std::max(1, FAscent + qCeil(raw.descent()) + std::max(0, qRound(raw.leading())));

    for (int code = 0; code < 256; ++code) {
        TGlyph& glyph = FBytes[code];
        glyph.width = FAverageWidth;
        // A control code keeps glyph 0, the font's box for what it cannot show.
        const QChar character(ByteToUnicode(static_cast<char>(code)));
        if (character.category() == QChar::Other_Control)
            continue;
        glyph.index = raw.glyphIndexesForString(character).value(0);
        if (!FIsFixedWidth)
            glyph.width = std::max(1, AdvanceOf(raw, glyph.index));
    }
}

const TGlyphTable::TGlyph& TGlyphTable::Of(char32_t character) const
{
    if (character < 0x80)
        return FBytes[character];
    const auto found = FOthers.find(character);
    return found != FOthers.end() ? found->second : FOthers.emplace(character, Find(character)).first->second;
}

TGlyphTable::TGlyph TGlyphTable::Find(char32_t character) const
{
    // The byte order mark, and a zero-width no-break space anywhere, are never seen.
    if (character == 0xFEFF)
        return {0, 0, 0};
    const QString text = QString::fromUcs4(&character, 1);
    // A character that is a picture by default is drawn as browsers draw it, in colour.
    if (const QRawFont* emoji = EmojiFont();
        emoji && IsEmoji({character}) && emoji->supportsCharacter(character)) {
        if (const quint32 index = emoji->glyphIndexesForString(text).value(0); index != 0) {
            TShape shape{WidthOf(AdvanceOf(*emoji, index), true), {{index, FontIndex(*emoji), {}}}};
            FitIntoCells(shape, true);
            const TPlacedGlyph& glyph = shape.glyphs.front();
            return {glyph.index, shape.width, glyph.font, glyph.offset};
        }
    }
    TGlyph glyph{FFonts.front().glyphIndexesForString(text).value(0), 0, 0};
    int advance = glyph.index == 0 ? 0 : AdvanceOf(FFonts.front(), glyph.index);
    if (glyph.index == 0 && QChar::category(character) != QChar::Other_Control) {
        // The desktop knows which of its fonts has the character.
        const QList<QGlyphRun> runs = ShapeIn(text, FFont).runs;
        if (!runs.isEmpty() && !runs.front().glyphIndexes().isEmpty() &&
            runs.front().glyphIndexes()[0] != 0) {
            const QRawFont fallback = runs.front().rawFont();
            glyph.font = FontIndex(fallback);
            glyph.index = runs.front().glyphIndexes()[0];
            advance = AdvanceOf(fallback, glyph.index);
        }
    }
    // A character that no font holds is a box, which in a fixed-width font takes the cells of the character.
    const bool isWide = IsWide(character);
    glyph.width = WidthOf(glyph.index == 0 ? FAverageWidth : advance, isWide);
    if (glyph.font != 0 || (glyph.index == 0 && isWide)) {
        TShape shape{glyph.width, {{glyph.index, glyph.font, {}}}};
        FitIntoCells(shape, IsColorFont(FFonts[glyph.font]));
        glyph.font = shape.glyphs.front().font;
        glyph.offset = shape.glyphs.front().offset;
    }
    return glyph;
}

const TGlyphTable::TShape& TGlyphTable::OfCluster(std::string_view cluster) const
{
    std::string key(cluster);
    const auto found = FClusters.find(key);
    if (found != FClusters.end())
        return found->second;
    return FClusters.emplace(std::move(key), Shape(QString::fromUtf8(cluster.data(), std::ssize(cluster))))
        .first->second;
}

TGlyphTable::TShape TGlyphTable::Shape(const QString& cluster) const
{
    // Many fonts hold a letter with its accent as one glyph, but not the accent alone.
    const QString text = cluster.normalized(QString::NormalizationForm_C);
    // An accent is placed over its letter only by the font that holds both, so a font that lacks a part of
    // the cluster gives way to the one that the desktop substitutes for it, if that has all of it. A cluster
    // that asks for the emoji look (U+FE0F) is drawn by the desktop's emoji font, as browsers draw it.
    QFont font = FFont;
    TShaped shaped = ShapeIn(text, font);
    const auto shapeIn = [&](const QRawFont& whole) {
        font.setFamilies({whole.familyName()});
        font.setStyleStrategy(QFont::NoFontMerging);
        shaped = ShapeIn(text, font);
    };
    const QList<uint> characters = text.toUcs4();
    const QRawFont* emoji = EmojiFont();
    const bool isEmoji = emoji && IsEmoji(characters) && HasEveryCharacter(*emoji, text);
    if (isEmoji) {
        shapeIn(*emoji);
    } else if (!HasEveryCharacter(FFonts.front(), text)) {
        for (const TShapedGlyph& glyph : GlyphsInOrder(shaped.runs)) {
            if (glyph.font != FFonts.front() && IsAFontFile(glyph.font) &&
                HasEveryCharacter(glyph.font, text)) {
                shapeIn(glyph.font);
                break;
            }
        }
    }

    std::vector<TPlacedGlyph> glyphs;
    std::vector<qreal> advances;
    for (const TShapedGlyph& glyph : GlyphsInOrder(shaped.runs)) {
        glyphs.push_back(
            {glyph.index, FontIndex(glyph.font), QPointF(glyph.place.x(), glyph.place.y() - shaped.ascent)});
        advances.push_back(glyph.advance);
    }
    qreal width = shaped.width;
    // A font without mark positioning sets the accents beside their letter, each in a cell of its own. They
    // go back over the letter, all centred in the widest of them, which may be the mark: an enclosing one
    // such as the keycap is wider than its digit.
    if (glyphs.size() == size_t(characters.size()) && glyphs.size() > 1 &&
        std::all_of(characters.begin() + 1, characters.end(), IsMark) && width > advances[0] + 0.5) {
        width = *std::ranges::max_element(advances);
        const qreal start = glyphs[0].offset.x();
        for (size_t each = 0; each < glyphs.size(); ++each)
            glyphs[each].offset.setX(start + (width - advances[each]) / 2);
    }

    TShape shape{WidthOf(qRound(width), isEmoji || IsWide(characters.front())), std::move(glyphs)};
    if (std::ranges::any_of(shape.glyphs, [](const TPlacedGlyph& glyph) { return glyph.font != 0; })) {
        FitIntoCells(shape, isEmoji);
        return shape;
    }
    // In whole cells the cluster stands in the middle of them.
    const qreal indent = (shape.width - width) / 2;
    for (TPlacedGlyph& glyph : shape.glyphs)
        glyph.offset.rx() += indent;
    return shape;
}

const QRawFont* TGlyphTable::EmojiFont() const
{
    if (!FEmoji) {
        // The desktop names its emoji font by the generic family "emoji". Where it has none, that name gives
        // some plain font, which would draw the symbols no differently.
        QFont font = FFont;
        font.setFamilies({"emoji"});
        font.setStyleStrategy(QFont::NoFontMerging);
        const QRawFont emoji = QRawFont::fromFont(font);
        FEmoji = IsColorFont(emoji) ? emoji : QRawFont();
    }
    return FEmoji->isValid() ? &*FEmoji : nullptr;
}

int TGlyphTable::FontIndex(const QRawFont& font) const
{
    const auto index = static_cast<int>(std::ranges::find(FFonts, font) - FFonts.begin());
    if (index == std::ssize(FFonts))
        FFonts.push_back(font);
    return index;
}

bool TGlyphTable::IsWide(char32_t character)
{
    const auto width = static_cast<UEastAsianWidth>(
        u_getIntPropertyValue(static_cast<UChar32>(character), UCHAR_EAST_ASIAN_WIDTH));
    return width == U_EA_WIDE || width == U_EA_FULLWIDTH;
}

int TGlyphTable::WidthOf(int advance, bool isWide) const
{
    if (!FIsFixedWidth)
        return std::max(1, advance);
    // In a fixed-width font a character takes whole cells.
    const int cells = isWide ? 2 : std::max(1, (advance + FAverageWidth / 2) / FAverageWidth);
    return cells * FAverageWidth;
}

void TGlyphTable::FitIntoCells(TShape& shape, bool isColor) const
{
    QRectF ink;
    for (const TPlacedGlyph& glyph : shape.glyphs)
        ink |= FFonts[glyph.font].boundingRect(glyph.index).translated(glyph.offset);
    if (ink.isEmpty())
        return;
    // A pixel of room, half on each side, for where the desktop rounds the outlines to whole pixels.
    const qreal room = std::max(1, shape.width - 1);
    const qreal top = -FAscent;
    const qreal bottom = FLineHeight - FAscent;
    qreal scale = std::min(1.0, room / ink.width());
    if (isColor)
        scale = std::min(scale, (bottom - top) / ink.height());
    if (scale < 1) {
        for (TPlacedGlyph& glyph : shape.glyphs) {
            glyph.font = ScaledFont(glyph.font, scale);
            glyph.offset *= scale;
        }
        ink = QRectF(ink.topLeft() * scale, ink.size() * scale);
    }
    QPointF move((shape.width - ink.width()) / 2 - ink.left(), 0);
    if (isColor)
        move.ry() = ink.top() < top ? top - ink.top() : std::min(0.0, bottom - ink.bottom());
    for (TPlacedGlyph& glyph : shape.glyphs)
        glyph.offset += move;
}

int TGlyphTable::ScaledFont(int font, qreal scale) const
{
    const qreal size = FFonts[font].pixelSize() * scale;
    const auto [found, isNew] = FScaled.try_emplace({font, qFloor(size * 4)}, 0);
    if (isNew) {
        QRawFont scaled = FFonts[font];
        scaled.setPixelSize(qFloor(size * 4) / 4.0);
        found->second = static_cast<int>(FFonts.size());
        FFonts.push_back(scaled);
    }
    return found->second;
}
