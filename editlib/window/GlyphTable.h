#pragma once

#include <QFont>
#include <QRawFont>

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

/// A font's glyphs and widths. With these, text is measured by adding and drawn without being shaped, which
/// is what keeps long lines fast.
///
/// The 256 bytes of Windows-1252 are looked up at once; any other character when it is first asked for, in
/// the font itself or else in the one that the desktop puts in for it. A cluster of several characters, such
/// as a letter with its accents or an emoji sequence, is shaped as one when it is first asked for.
class TGlyphTable {
public:
    struct TGlyph {
        quint32 index = 0;
        int width = 0;
        /// Which of Fonts() it is drawn with.
        int font = 0;
        /// From its place, for a glyph of another font that is fitted into its cells.
        QPointF offset;
    };

    /// A glyph of a cluster, placed from the cluster's place on the baseline.
    struct TPlacedGlyph {
        quint32 index;
        int font;
        QPointF offset;
    };

    /// In a fixed-width font a cluster takes whole cells.
    struct TShape {
        int width = 0;
        std::vector<TPlacedGlyph> glyphs;
    };

    explicit TGlyphTable(const QFont& font);

    /// Whether a character takes two cells of a fixed-width font, as CJK and emoji do: its East Asian width
    /// is wide or full. Any other takes as many cells as its glyph is wide, at least one. The edit window's
    /// layout takes the width of every cluster from Of() and OfCluster(), which follow this.
    static bool IsWide(char32_t character);

    /// The first is the font itself.
    const std::vector<QRawFont>& Fonts() const { return FFonts; }
    const TGlyph& OfByte(char byte) const { return FBytes[static_cast<unsigned char>(byte)]; }
    int Width(char byte) const { return OfByte(byte).width; }
    /// Whether every byte is AverageWidth() wide, as in a fixed-width font.
    bool HasEvenBytes() const { return FIsFixedWidth; }
    const TGlyph& Of(char32_t character) const;
    /// A cluster of more than one character, in UTF-8.
    const TShape& OfCluster(std::string_view cluster) const;

    int AverageWidth() const { return FAverageWidth; }
    int LineHeight() const { return FLineHeight; }
    int Ascent() const { return FAscent; }

private:
    TGlyph Find(char32_t character) const;
    TShape Shape(const QString& cluster) const;
    /// The desktop's font for emoji in colour, or none.
    const QRawFont* EmojiFont() const;
    /// Adds a font to Fonts() when it is new.
    int FontIndex(const QRawFont& font) const;
    int WidthOf(int advance, bool isWide) const;
    /// Moves the glyphs of a shape drawn from a font other than the editor's own into its cells, smaller
    /// where they are wider than those, or in colour taller, since nothing may be drawn into another
    /// character's.
    void FitIntoCells(TShape& shape, bool isColor) const;
    /// Fonts() at a smaller size.
    int ScaledFont(int font, qreal scale) const;

    QFont FFont;
    mutable std::vector<QRawFont> FFonts;
    std::array<TGlyph, 256> FBytes{};
    mutable std::unordered_map<char32_t, TGlyph> FOthers;
    mutable std::unordered_map<std::string, TShape> FClusters;
    mutable std::optional<QRawFont> FEmoji;
    /// ScaledFont() by font and size, in quarters of a pixel.
    mutable std::map<std::pair<int, int>, int> FScaled;
    bool FIsFixedWidth;
    int FAverageWidth;
    int FLineHeight;
    int FAscent;
};
