#pragma once

#include "editlib/text/Lines.h"
#include "editlib/window/GlyphTable.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

/// Where the characters of a line stand, in pixels from its start, and where its colour runs begin.
///
/// Both follow from reading the line from its start. For a long line the layout keeps milestones along the
/// way, so that work at the far end of a minified page costs no more than at its beginning.
class TLineLayout {
public:
    struct TPlace {
        int column;
        qint64 x;
    };

    /// A cluster of a line (what a reader takes for one character), at its place. Most are one character
    /// with one glyph; the others are shaped.
    struct TCharacter {
        int length;
        qint64 next; ///< where the cluster after it stands
        const TGlyphTable::TGlyph* glyph;
        const TGlyphTable::TShape* shape = nullptr;
    };

    /// A tab is four of this font's characters wide, and stays so when the font changes.
    TLineLayout(const TLines& lines, const QFont& font);

    const TGlyphTable& Glyphs() const { return FGlyphs; }
    void SetFont(const QFont& font);

    /// Must be told of every change to the text before it is asked anything else.
    void Forget(const TChange& change);

    /// The cluster that begins at a column short of the line's end, which stands at x.
    TCharacter CharacterAt(std::string_view text, int column, qint64 x) const
    {
        const char c = text[column];
        const auto isAscii = [&text](int at) {
            return at == std::ssize(text) || static_cast<unsigned char>(text[at]) < 0x80;
        };
        // A tab is a cluster of its own, whatever follows it.
        if (FLines.CodePage() == TCodePage::Windows1252 || c == '\t' ||
            (isAscii(column) && isAscii(column + 1))) {
            const TGlyphTable::TGlyph& glyph = FGlyphs.OfByte(c);
            return {1, c == '\t' ? (x / FTabWidth + 1) * FTabWidth : x + glyph.width, &glyph};
        }
        return OtherCharacterAt(text, column, x);
    }

    qint64 XOf(int line, int column);

    /// The last column that starts at or before x; column 0 when none does.
    TPlace PlaceAt(int line, qint64 x);
    /// The place after the character at another, or the same place at the line's end.
    TPlace After(int line, TPlace place) const;

    /// The start of a colour run at or not far before a column.
    int RunStartBefore(int line, int column);

private:
    static constexpr int Stride = 1024;

    struct TMilestones {
        /// Where clusters begin, from the line's start on, at least Stride apart.
        std::vector<TPlace> places{{0, 0}};
        int length = 0;                ///< of the line they were taken on
        std::vector<int> runStarts{0}; ///< at least Stride apart
    };

    TCharacter OtherCharacterAt(std::string_view text, int column, qint64 x) const;
    /// Of clusters of one byte each.
    qint64 WidthOfBytes(std::string_view text, int from, int to) const
    {
        return FGlyphs.HasEvenBytes() ? qint64{to - from} * FGlyphs.AverageWidth()
                                      : WidthOfUnevenBytes(text, from, to);
    }
    qint64 WidthOfUnevenBytes(std::string_view text, int from, int to) const;
    /// To the first cluster that begins at or after a column.
    TPlace Walk(std::string_view text, TPlace from, int to) const;
    TPlace WalkUtf8(std::string_view text, TPlace from, int to) const;
    TMilestones& MilestonesOf(int line);
    /// Adds milestones until one lies within Stride of the column, or at or beyond x, or the line ends.
    const std::vector<TPlace>& MeasureUpTo(int line, int column, qint64 x);
    /// Moves the milestones in what an edit of the line left untouched at its end along with it.
    void KeepTail(int line, std::vector<TPlace> tail);

    /// The width of a character that is always a cluster of its own, or -1.
    int SingleWidth(char32_t character) const
    {
        if (character < Plane) {
            if (const TWidthBlock* block = FSingleWidths[character / BlockSize].get()) {
                if (const std::uint16_t width = (*block)[character % BlockSize]; width != Unknown)
                    return width == Joins ? -1 : width;
            }
        }
        return FindSingleWidth(character);
    }
    int FindSingleWidth(char32_t character) const;

    const TLines& FLines;
    TGlyphTable FGlyphs;
    /// SingleWidth of the characters of the first plane, as they are met, in blocks of neighbours: the text
    /// of a page is made of a few of them, and a long line is measured to its end at every edit.
    static constexpr char32_t Plane = 0x10000;
    static constexpr char32_t BlockSize = 256;
    static constexpr std::uint16_t Unknown = 0xFFFF;
    static constexpr std::uint16_t Joins = 0xFFFE;
    using TWidthBlock = std::array<std::uint16_t, BlockSize>;
    mutable std::array<std::unique_ptr<TWidthBlock>, Plane / BlockSize> FSingleWidths;
    int FTabWidth;
    std::map<int, TMilestones> FMilestones;
};
