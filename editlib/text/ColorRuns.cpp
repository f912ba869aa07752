#include "editlib/text/ColorRuns.h"

#include <algorithm>
#include <bit>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

int EndAfter(std::string_view line, int start, char last)
{
    const size_t found = line.find(last, start);
    return static_cast<int>(found == std::string_view::npos ? line.size() : found + 1);
}

/// The first "<", ">" or "&" at or after a column, or the line's end. A line without markup, such as one of
/// text or of flags, is text to its end, and is searched to its end whenever it is drawn.
size_t FindMarkup(std::string_view line, size_t at)
{
    const auto isMarkup = [](char c) { return c == '<' || c == '>' || c == '&'; };
#ifdef __SSE2__
    for (; at + 16 <= line.size(); at += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(line.data() + at));
        const __m128i found = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('<')),
                                                        _mm_cmpeq_epi8(bytes, _mm_set1_epi8('>'))),
                                           _mm_cmpeq_epi8(bytes, _mm_set1_epi8('&')));
        if (const int mask = _mm_movemask_epi8(found); mask != 0)
            return at + std::countr_zero(static_cast<unsigned>(mask));
    }
#endif
    while (at < line.size() && !isMarkup(line[at]))
        ++at;
    return at;
}

size_t FindOpening(std::string_view line, size_t from)
{
    // A minified page is one line full of "<", so the search goes by the rarer "!".
    for (size_t at = line.find("!--", from + 1); at != std::string_view::npos;
         at = line.find("!--", at + 1)) {
        if (line[at - 1] == '<')
            return at - 1;
    }
    return std::string_view::npos;
}

size_t FindClosing(std::string_view line, size_t from)
{
    return line.find("-->", from);
}

} // namespace

TColorRun NextColorRun(std::string_view line, int start)
{
    if (line[start] == '&')
        return {TColorState::Entity, EndAfter(line, start, ';')};
    if (line[start] == '<')
        return {TColorState::Tag, EndAfter(line, start, '>')};

    const size_t end = FindMarkup(line, start);
    return end < line.size() && line[end] == '>' ? TColorRun{TColorState::Tag, static_cast<int>(end) + 1}
                                                 : TColorRun{TColorState::Text, static_cast<int>(end)};
}

struct TCommentMarks::TMark {
    size_t length;
    size_t (*find)(std::string_view line, size_t from);
};

const TCommentMarks::TMark TCommentMarks::Opening{4, FindOpening};
const TCommentMarks::TMark TCommentMarks::Closing{3, FindClosing};

bool TCommentMarks::Opens(int line)
{
    const std::string_view text = FLines[line];
    return text.size() < LongLine ? FindOpening(text, 0) != std::string_view::npos
                                  : Holds(text, Opening, FMarks[line].opening);
}

bool TCommentMarks::Closes(int line)
{
    const std::string_view text = FLines[line];
    return text.size() < LongLine ? FindClosing(text, 0) != std::string_view::npos
                                  : Holds(text, Closing, FMarks[line].closing);
}

void TCommentMarks::Forget(const TChange& change)
{
    FMarks.erase(FMarks.upper_bound(change.firstLine), FMarks.upper_bound(change.lastLine));
    if (const auto found = FMarks.find(change.firstLine); found != FMarks.end()) {
        const auto column = static_cast<size_t>(change.firstColumn);
        Forget(Opening, found->second.opening, column);
        Forget(Closing, found->second.closing, column);
    }
}

bool TCommentMarks::Holds(std::string_view line, const TMark& mark, TSearch& search)
{
    if (!search.found) {
        // A mark may end in the bytes that are new to the search.
        const size_t at = mark.find(line, search.clearTo - std::min(search.clearTo, mark.length - 1));
        if (at == std::string_view::npos) {
            search.clearTo = line.size();
        } else {
            search.found = at;
            search.clearTo = at + mark.length - 1;
        }
    }
    return search.found.has_value();
}

void TCommentMarks::Forget(const TMark& mark, TSearch& search, size_t column)
{
    // The bytes in front of a change are as they were, and so is a mark that ends there.
    if (!search.found || *search.found + mark.length > column) {
        search.found.reset();
        search.clearTo = std::min(search.clearTo, column);
    }
}
