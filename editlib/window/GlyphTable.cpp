#include "editlib/window/GlyphTable.h"

#include "platform/base/CodePage.h"

#include <QGlyphRun>
#include <QTextLayout>
#include <QtMath>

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
    const QString text = QString::fromUcs4(&character, 1);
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
    glyph.width = glyph.index == 0 ? FAverageWidth : WidthOf(advance);
    // The byte order mark, and a zero-width no-break space anywhere, are never seen.
    if (character == 0xFEFF)
        glyph = {0, 0, 0};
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
    if (const QRawFont* emoji = EmojiFont();
        emoji && text.contains(QChar(0xFE0F)) && HasEveryCharacter(*emoji, text)) {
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
    if (const QList<uint> characters = text.toUcs4();
        glyphs.size() == size_t(characters.size()) && glyphs.size() > 1 &&
        std::all_of(characters.begin() + 1, characters.end(), IsMark) && width > advances[0] + 0.5) {
        width = *std::ranges::max_element(advances);
        const qreal start = glyphs[0].offset.x();
        for (size_t each = 0; each < glyphs.size(); ++each)
            glyphs[each].offset.setX(start + (width - advances[each]) / 2);
    }

    TShape shape{WidthOf(qRound(width)), std::move(glyphs)};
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

int TGlyphTable::WidthOf(int advance) const
{
    // In a fixed-width font a wide character, such as a CJK one, takes whole cells.
    const int cells = std::max(1, (advance + FAverageWidth / 2) / FAverageWidth);
    return FIsFixedWidth ? cells * FAverageWidth : std::max(1, advance);
}
