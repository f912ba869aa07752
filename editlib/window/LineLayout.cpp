#include "editlib/window/LineLayout.h"

#include "editlib/text/ColorRuns.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

/// Where the run of ASCII that holds no tab and goes on at a column ends, or `to`. Many bytes at a time.
int EndOfAscii(std::string_view text, int column, int to)
{
#ifdef __SSE2__
    const __m128i tabs = _mm_set1_epi8('\t');
    for (; column + 16 <= to; column += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + column));
        // The high bit of a byte that is not ASCII, or of one that is a tab.
        if (const int stops = _mm_movemask_epi8(_mm_or_si128(bytes, _mm_cmpeq_epi8(bytes, tabs))); stops != 0)
            return column + std::countr_zero(static_cast<unsigned>(stops));
    }
#else
    constexpr std::uint64_t ones = 0x0101010101010101;
    constexpr std::uint64_t highBits = 0x8080808080808080;
    for (std::uint64_t word = 0; column + static_cast<int>(sizeof word) <= to; column += sizeof word) {
        std::memcpy(&word, text.data() + column, sizeof word);
        const std::uint64_t tabs = word ^ ('\t' * ones);
        // The lowest high bit that is set marks the first byte that is a tab or not ASCII.
        if (const std::uint64_t stops = (word | ((tabs - ones) & ~tabs)) & highBits; stops != 0)
            return column + std::countr_zero(stops) / 8;
    }
#endif
    while (column < to && static_cast<unsigned char>(text[column]) < 0x80 && text[column] != '\t')
        ++column;
    return column;
}

} // namespace

TLineLayout::TLineLayout(const TLines& lines, const QFont& font)
    : FLines(lines), FGlyphs(font), FTabWidth(4 * FGlyphs.AverageWidth())
{
}

void TLineLayout::SetFont(const QFont& font)
{
    FGlyphs = TGlyphTable(font);
    FSingleWidths = {};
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
    // A minified page is one long line, measured to its end whenever it is opened or edited. In Windows-1252
    // each byte is a cluster, and only a tab is not as wide as its glyph.
    if (FLines.CodePage() == TCodePage::Utf8)
        return WalkUtf8(text, from, to);
    while (from.column < to) {
        const void* const tab = std::memchr(text.data() + from.column, '\t', to - from.column);
        const int end = tab == nullptr ? to : static_cast<int>(static_cast<const char*>(tab) - text.data());
        from = {end, from.x + WidthOfBytes(text, from.column, end)};
        if (end < to)
            from = {end + 1, (from.x / FTabWidth + 1) * FTabWidth};
    }
    return from;
}

TLineLayout::TPlace TLineLayout::WalkUtf8(std::string_view text, TPlace from, int to) const
{
    // Nearly every character of a page never joins its neighbours, and is a cluster of its own. Such
    // characters are taken one after the other, and runs of ASCII many bytes at a time. Where a character
    // follows that may join the one in front of it, that one is taken back, and the cluster that it begins
    // measured as a whole.
    TPlace place = from;
    int taken = -1; // the last character taken as a cluster of its own, which ends at the place, if any
    int takenWidth = 0;
    const auto takeBack = [&] {
        const qint64 x =
            place.x -
            (static_cast<unsigned char>(text[taken]) < 0x80 ? FGlyphs.Width(text[taken]) : takenWidth);
        const TCharacter character = CharacterAt(text, taken, x);
        place = {taken + character.length, character.next};
    };
    while (place.column < to) {
        const int column = place.column;
        const auto byte = static_cast<unsigned char>(text[column]);
        if (byte < 0x80 && byte != '\t') {
            const int end = EndOfAscii(text, column + 1, to);
            place = {end, place.x + WidthOfBytes(text, column, end)};
            taken = end - 1;
            continue;
        }
        if (byte >= 0x80) {
            const TDecoded decoded = DecodeCharacter(text, column, TCodePage::Utf8);
            if (const int width = SingleWidth(decoded.character); width >= 0) {
                place = {column + decoded.length, place.x + width};
                taken = column;
                takenWidth = width;
                continue;
            }
            if (taken >= 0) {
                takeBack();
                taken = -1;
                continue;
            }
        }
        const TCharacter character = CharacterAt(text, column, place.x);
        place = {column + character.length, character.next};
        taken = -1;
    }
    // What follows may join the last one.
    if (taken >= 0 && place.column < std::ssize(text) &&
        static_cast<unsigned char>(text[place.column]) >= 0x80 &&
        !NeverJoins(DecodeCharacter(text, place.column, TCodePage::Utf8).character))
        takeBack();
    return place;
}

int TLineLayout::FindSingleWidth(char32_t character) const
{
    if (character >= Plane)
        return NeverJoins(character) ? FGlyphs.Of(character).width : -1;
    std::unique_ptr<TWidthBlock>& block = FSingleWidths[character / BlockSize];
    if (!block) {
        block = std::make_unique<TWidthBlock>();
        block->fill(Unknown);
    }
    std::uint16_t& width = (*block)[character % BlockSize];
    if (width == Unknown) {
        const int glyph = FGlyphs.Of(character).width;
        width = NeverJoins(character) && glyph < Joins ? static_cast<std::uint16_t>(glyph) : Joins;
    }
    return width == Joins ? -1 : width;
}

qint64 TLineLayout::WidthOfUnevenBytes(std::string_view text, int from, int to) const
{
    qint64 width = 0;
    for (const char byte : text.substr(from, to - from))
        width += FGlyphs.Width(byte);
    return width;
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
