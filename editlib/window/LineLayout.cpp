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
    auto& [places, length, runStarts] = found->second;
    // An edit moves no boundary in front of it, but what is put in may join the cluster in front of it, which
    // may begin before a milestone. The milestones up to the start of that cluster still hold.
    const std::string_view text = FLines[change.firstLine];
    const size_t column = std::min<size_t>(change.firstColumn, text.size());
    const auto kept = static_cast<int>(column == 0 ? 0 : ClusterStart(text, column - 1, FLines.CodePage()));
    const auto firstLost = std::ranges::upper_bound(places, kept, {}, &TPlace::column);
    std::vector<TPlace> tail;
    if (change.lastLine == change.firstLine) {
        // Those behind the edit, where a byte in front of them is untouched too, keep their place from the
        // end.
        const int moved = static_cast<int>(std::ssize(text)) - length;
        for (auto place = firstLost; place != places.end(); ++place) {
            if (place->column > length - change.unchangedTail)
                tail.push_back({place->column + moved, place->x});
        }
    }
    places.erase(firstLost, places.end());
    length = static_cast<int>(text.size());
    runStarts.erase(std::lower_bound(runStarts.begin() + 1, runStarts.end(), change.firstColumn),
                    runStarts.end());
    if (!tail.empty())
        KeepTail(change.firstLine, std::move(tail));
}

void TLineLayout::KeepTail(int line, std::vector<TPlace> tail)
{
    // Where the clusters of a line begin follows from what comes after, so once the walk through the new text
    // meets one of the old milestones, all behind it begin where they began.
    const std::string_view text = FLines[line];
    std::vector<TPlace>& places = FMilestones[line].places;
    MeasureUpTo(line, tail.front().column, std::numeric_limits<qint64>::max());
    TPlace reached = places.back();
    auto met = tail.begin();
    while (met != tail.end() && (reached = Walk(text, reached, met->column)).column != met->column)
        ++met;
    if (met == tail.end())
        return;
    tail.erase(tail.begin(), met);
    // Each cluster is as wide as before, so all stand as far from where they stood as the first does. A tab
    // rounds that distance to whole tab widths, which no later tab changes.
    qint64 shift = reached.x - tail.front().x;
    const size_t tab = shift % FTabWidth == 0 ? std::string_view::npos : text.find('\t', reached.column);
    for (size_t each = 0; each < tail.size(); ++each) {
        const auto column = static_cast<size_t>(tail[each].column);
        if (column > tab && static_cast<size_t>(tail[each - 1].column) <= tab) {
            const TPlace previous{tail[each - 1].column, tail[each - 1].x + shift};
            const qint64 before = Walk(text, previous, static_cast<int>(tab)).x;
            const auto stop = [this](qint64 x) { return (x / FTabWidth + 1) * FTabWidth; };
            shift = stop(before) - stop(before - shift);
        }
        if (tail[each].column > places.back().column)
            places.push_back({tail[each].column, tail[each].x + shift});
    }
}

qint64 TLineLayout::XOf(int line, int column)
{
    if (column < Stride)
        return Walk(FLines[line], {0, 0}, column).x;
    const std::vector<TPlace>& places = MeasureUpTo(line, column, std::numeric_limits<qint64>::max());
    return Walk(FLines[line], *(std::ranges::upper_bound(places, column, {}, &TPlace::column) - 1), column).x;
}

TLineLayout::TPlace TLineLayout::PlaceAt(int line, qint64 x)
{
    const std::string_view text = FLines[line];
    TPlace place{0, 0};
    if (text.size() > Stride && x > 0) {
        const std::vector<TPlace>& places = MeasureUpTo(line, FLines.Length(line), x);
        place = *(std::ranges::upper_bound(places, x, {}, &TPlace::x) - 1);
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
    std::vector<int>& starts = MilestonesOf(line).runStarts;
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

TLineLayout::TPlace TLineLayout::Walk(std::string_view text, TPlace from, int to) const
{
    while (from.column < to) {
        const TCharacter character = CharacterAt(text, from.column, from.x);
        from = {from.column + character.length, character.next};
    }
    return from;
}

TLineLayout::TMilestones& TLineLayout::MilestonesOf(int line)
{
    const auto [found, isNew] = FMilestones.try_emplace(line);
    if (isNew)
        found->second.length = FLines.Length(line);
    return found->second;
}

const std::vector<TLineLayout::TPlace>& TLineLayout::MeasureUpTo(int line, int column, qint64 x)
{
    std::vector<TPlace>& places = MilestonesOf(line).places;
    while (places.back().column + Stride <= column && places.back().x < x)
        places.push_back(Walk(FLines[line], places.back(), places.back().column + Stride));
    return places;
}
