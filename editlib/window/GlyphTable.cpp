#include "editlib/window/GlyphTable.h"

#include "platform/base/CodePage.h"

#include <QFont>
#include <QtMath>

TGlyphTable::TGlyphTable(const QFont& font) : FFont(QRawFont::fromFont(font))
{
    const auto advanceOf = [this](const QString& character) {
        return qRound(FFont.advancesForGlyphIndexes(FFont.glyphIndexesForString(character)).value(0).x());
    };
    const int widthOfW = advanceOf("W");
    const bool isFixedWidth = advanceOf("i") == widthOfW;
    FAverageWidth = std::max(1, isFixedWidth ? widthOfW : qRound(FFont.averageCharWidth()));
    FAscent = qCeil(FFont.ascent());
    FLineHeight = std::max(1, FAscent + qCeil(FFont.descent()) + std::max(0, qRound(FFont.leading())));

    FWidths.fill(FAverageWidth);
    for (int code = 0; code < 256; ++code) {
        // A control code keeps glyph 0, the font's box for what it cannot show.
        const QChar character(ByteToUnicode(static_cast<char>(code)));
        if (character.category() == QChar::Other_Control)
            continue;
        FGlyphs[code] = FFont.glyphIndexesForString(character).value(0);
        if (!isFixedWidth)
            FWidths[code] = std::max(1, advanceOf(character));
    }
}
