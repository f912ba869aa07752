#include "editlib/window/LineLayout.h"

#include "editlib/text/ColorRuns.h"

#include <algorithm>

TLineLayout::TLineLayout(const TLines& lines, const QFont& font)
    : FLines(lines), FGlyphs(font), FTabWidth(4 * FGlyphs.AverageWidth())
{
}

void TLineLayout::SetFont(const QFont& font)
{
    FGlyphs = TGlyphTable(font);
    FMilestones.clear();
}

void TLineLayout::Forget(const TChange& change)
{
    FMilestones.erase(FMilestones.upper_bound(change.firstLine), FMilestones.upper_bound(change.lastLine));
    const auto found = FMilestones.find(change.firstLine);
    if (found == FMilestones.end())
        return;
    auto& [x, runStarts] = found->second;
    // An edit moves no boundary in front of it, but what is put in may join the cluster in front of it, which
    // may begin before a milestone. The milestones up to the start of that cluster still hold.
    const std::string_view text = FLines[change.firstLine];
    const size_t column = std::min<size_t>(change.firstColumn, text.size());
    const size_t kept = column == 0 ? 0 : ClusterStart(text, column - 1, FLines.CodePage());
    x.resize(std::min<size_t>(x.size(), kept / Stride + 1));
    runStarts.erase(std::lower_bound(runStarts.begin() + 1, runStarts.end(), change.firstColumn),
                    runStarts.end());
}

qint64 TLineLayout::XOf(int line, int column)
{
    const int milestone = column / Stride;
    const int start = milestone * Stride;
    const qint64 x =
        milestone == 0 ? 0 : MeasureUpTo(line, start, std::numeric_limits<qint64>::max())[milestone];
    return AdvanceOver(x, FLines[line], start, column);
}

TLineLayout::TPlace TLineLayout::PlaceAt(int line, qint64 x)
{
    const std::string_view text = FLines[line];
    TPlace place{0, 0};
    if (text.size() > Stride && x > 0) {
        const std::vector<qint64>& milestones = MeasureUpTo(line, FLines.Length(line), x);
        const auto last = std::ranges::upper_bound(milestones, x) - 1;
        place = {CharacterFrom(text, static_cast<int>(last - milestones.begin()) * Stride), *last};
    }
    while (place.column < std::ssize(text)) {
        const TCharacter character = CharacterAt(text, place.column, place.x);
        if (character.next > x)
            break;
        place = {place.column + character.length, character.next};
    }
    return place;
}

TLineLayout::TPlace TLineLayout::After(int line, TPlace place) const
{
    const std::string_view text = FLines[line];
    if (place.column >= std::ssize(text))
        return place;
    const TCharacter character = CharacterAt(text, place.column, place.x);
    return {place.column + character.length, character.next};
}

int TLineLayout::RunStartBefore(int line, int column)
{
    if (column < Stride)
        return 0;
    std::vector<int>& starts = FMilestones[line].runStarts;
    for (int start = starts.back(); start < column;) {
        start = NextColorRun(FLines[line], start).end;
        if (start >= starts.back() + Stride)
            starts.push_back(start);
    }
    return *(std::ranges::upper_bound(starts, column) - 1);
}

TLineLayout::TCharacter TLineLayout::OtherCharacterAt(std::string_view text, int column, qint64 x) const
{
    const TDecoded decoded = DecodeCharacter(text, column, FLines.CodePage());
    const auto length = static_cast<int>(ClusterEnd(text, column, FLines.CodePage()) - column);
    if (length > decoded.length) {
        const TGlyphTable::TShape& shape = FGlyphs.OfCluster(text.substr(column, length));
        return {length, x + shape.width, nullptr, &shape};
    }
    const TGlyphTable::TGlyph& glyph = FGlyphs.Of(decoded.character);
    return {decoded.length, x + glyph.width, &glyph};
}

int TLineLayout::CharacterFrom(std::string_view text, int column) const
{
    const auto start = static_cast<int>(ClusterStart(text, column, FLines.CodePage()));
    return start == column ? column : static_cast<int>(ClusterEnd(text, start, FLines.CodePage()));
}

qint64 TLineLayout::AdvanceOver(qint64 x, std::string_view text, int from, int to) const
{
    for (int column = CharacterFrom(text, from); column < to;) {
        const TCharacter character = CharacterAt(text, column, x);
        x = character.next;
        column += character.length;
    }
    return x;
}

const std::vector<qint64>& TLineLayout::MeasureUpTo(int line, int column, qint64 x)
{
    std::vector<qint64>& milestones = FMilestones[line].x;
    int reached = static_cast<int>(milestones.size() - 1) * Stride;
    for (; reached + Stride <= column && milestones.back() < x; reached += Stride)
        milestones.push_back(AdvanceOver(milestones.back(), FLines[line], reached, reached + Stride));
    return milestones;
}
