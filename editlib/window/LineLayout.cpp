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
    x.resize(std::min<size_t>(x.size(), change.firstColumn / Stride + 1));
    runStarts.erase(std::lower_bound(runStarts.begin() + 1, runStarts.end(), change.firstColumn),
                    runStarts.end());
}

qint64 TLineLayout::XOf(int line, int column)
{
    const int milestone = column / Stride;
    const int start = milestone * Stride;
    const qint64 x =
        milestone == 0 ? 0 : MeasureUpTo(line, start, std::numeric_limits<qint64>::max())[milestone];
    return AdvanceOver(x, FLines[line].substr(start, column - start));
}

TLineLayout::TPlace TLineLayout::PlaceAt(int line, qint64 x)
{
    const std::string_view text = FLines[line];
    TPlace place{0, 0};
    if (text.size() > Stride && x > 0) {
        const std::vector<qint64>& milestones = MeasureUpTo(line, FLines.Length(line), x);
        const auto last = std::ranges::upper_bound(milestones, x) - 1;
        place = {static_cast<int>(last - milestones.begin()) * Stride, *last};
    }
    for (const char c : text.substr(place.column)) {
        const qint64 next = Advance(place.x, c);
        if (next > x)
            break;
        place = {place.column + 1, next};
    }
    return place;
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

qint64 TLineLayout::AdvanceOver(qint64 x, std::string_view text) const
{
    for (const char c : text)
        x = Advance(x, c);
    return x;
}

const std::vector<qint64>& TLineLayout::MeasureUpTo(int line, int column, qint64 x)
{
    std::vector<qint64>& milestones = FMilestones[line].x;
    int reached = static_cast<int>(milestones.size() - 1) * Stride;
    for (; reached + Stride <= column && milestones.back() < x; reached += Stride)
        milestones.push_back(AdvanceOver(milestones.back(), FLines[line].substr(reached, Stride)));
    return milestones;
}
