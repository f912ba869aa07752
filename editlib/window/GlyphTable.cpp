#include "editlib/window/GlyphTable.h"

#include "platform/base/CodePage.h"

#include <QGlyphRun>
#include <QTextLayout>
#include <QtMath>

namespace {

int AdvanceOf(const QRawFont& font, quint32 glyph)
{
    return qRound(font.advancesForGlyphIndexes(QList<quint32>{glyph}).value(0).x());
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
        QTextLayout layout(text, FFont);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const QList<QGlyphRun> runs = layout.glyphRuns();
        if (!runs.isEmpty() && !runs.front().glyphIndexes().isEmpty() &&
            runs.front().glyphIndexes()[0] != 0) {
            const QRawFont fallback = runs.front().rawFont();
            const auto known = std::ranges::find(FFonts, fallback);
            glyph.font = static_cast<int>(known - FFonts.begin());
            if (known == FFonts.end())
                FFonts.push_back(fallback);
            glyph.index = runs.front().glyphIndexes()[0];
            advance = AdvanceOf(fallback, glyph.index);
        }
    }
    // In a fixed-width font a wide character, such as a CJK one, takes whole cells.
    const int cells = std::max(1, (advance + FAverageWidth / 2) / FAverageWidth);
    glyph.width = FIsFixedWidth ? cells * FAverageWidth : std::max(1, advance);
    if (glyph.index == 0)
        glyph.width = FAverageWidth;
    // An accent that combines with the character before it takes no room of its own. A font that gives it a
    // width of its own draws it inside that width, so it goes back by as much.
    if (const QChar::Category category = QChar::category(character);
        glyph.index != 0 && (category == QChar::Mark_NonSpacing || category == QChar::Mark_Enclosing)) {
        glyph.width = 0;
        glyph.shift = -advance;
    }
    return glyph;
}
