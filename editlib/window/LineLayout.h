#pragma once

#include "editlib/text/Lines.h"
#include "editlib/window/GlyphTable.h"

#include <map>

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

    /// A tab is four of this font's characters wide, and stays so when the font changes.
    TLineLayout(const TLines& lines, const QFont& font);

    const TGlyphTable& Glyphs() const { return FGlyphs; }
    void SetFont(const QFont& font);

    /// Must be told of every change to the text before it is asked anything else.
    void Forget(const TChange& change);

    /// Where the character after this one stands.
    qint64 Advance(qint64 x, char c) const
    {
        return c == '\t' ? (x / FTabWidth + 1) * FTabWidth : x + FGlyphs.Width(c);
    }

    qint64 XOf(int line, int column);

    /// The last column that starts at or before x; column 0 when none does.
    TPlace PlaceAt(int line, qint64 x);

    /// The start of a colour run at or not far before a column.
    int RunStartBefore(int line, int column);

private:
    static constexpr int Stride = 1024;

    struct TMilestones {
        std::vector<qint64> x{0};      ///< of the columns 0, Stride, 2 × Stride, …
        std::vector<int> runStarts{0}; ///< at least Stride apart
    };

    qint64 AdvanceOver(qint64 x, std::string_view text) const;
    /// Adds milestones until one lies at or beyond the column or x, or the line ends.
    const std::vector<qint64>& MeasureUpTo(int line, int column, qint64 x);

    const TLines& FLines;
    TGlyphTable FGlyphs;
    int FTabWidth;
    std::map<int, TMilestones> FMilestones;
};
