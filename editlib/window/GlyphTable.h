#pragma once

#include <QFont>
#include <QRawFont>

#include <array>
#include <unordered_map>
#include <vector>

/// A font's glyphs and widths. With these, text is measured by adding and drawn without being shaped, which
/// is what keeps long lines fast.
///
/// The 256 bytes of Windows-1252 are looked up at once; any other character when it is first asked for, in
/// the font itself or else in the one that the desktop puts in for it.
class TGlyphTable {
public:
    struct TGlyph {
        quint32 index = 0;
        int width = 0;
        /// Which of Fonts() it is drawn with.
        int font = 0;
        /// Where it is drawn, from its place: an accent that combines goes back over the character before it.
        int shift = 0;
    };

    explicit TGlyphTable(const QFont& font);

    /// The first is the font itself.
    const std::vector<QRawFont>& Fonts() const { return FFonts; }
    const TGlyph& OfByte(char byte) const { return FBytes[static_cast<unsigned char>(byte)]; }
    int Width(char byte) const { return OfByte(byte).width; }
    const TGlyph& Of(char32_t character) const;

    int AverageWidth() const { return FAverageWidth; }
    int LineHeight() const { return FLineHeight; }
    int Ascent() const { return FAscent; }

private:
    TGlyph Find(char32_t character) const;

    QFont FFont;
    mutable std::vector<QRawFont> FFonts;
    std::array<TGlyph, 256> FBytes{};
    mutable std::unordered_map<char32_t, TGlyph> FOthers;
    bool FIsFixedWidth;
    int FAverageWidth;
    int FLineHeight;
    int FAscent;
};
