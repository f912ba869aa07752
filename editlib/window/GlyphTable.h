#pragma once

#include <QRawFont>

#include <array>

/// A font's glyph and width for each of the 256 bytes. With these, text is measured by adding and drawn
/// without being shaped, which is what keeps long lines fast.
class TGlyphTable {
public:
    explicit TGlyphTable(const QFont& font);

    const QRawFont& Font() const { return FFont; }
    quint32 Glyph(char byte) const { return FGlyphs[static_cast<unsigned char>(byte)]; }
    int Width(char byte) const { return FWidths[static_cast<unsigned char>(byte)]; }

    int AverageWidth() const { return FAverageWidth; }
    int LineHeight() const { return FLineHeight; }
    int Ascent() const { return FAscent; }

private:
    QRawFont FFont;
    std::array<quint32, 256> FGlyphs{};
    std::array<int, 256> FWidths{};
    int FAverageWidth;
    int FLineHeight;
    int FAscent;
};
