/*
 * Keeps the lines of a document, together with what has to be shown anew and the cluster counts
 * that make character columns quick to find. Insert and Erase change the lines first and then call
 * NoteChange, which widens the pending change and drops the counts that the edit made stale.
 * CharactersBefore relies on the counts that are left, so an edit that skipped NoteChange would
 * lead to wrong columns.
 */
#include "editlib/text/Lines.h"

#include <algorithm>
#include <iterator>
#include <tuple>
#include <utility>

std::string TLines::Text(int line, int column, size_t count) const
{
    std::string text((*this)[line].substr(column, count));
    // Each pass adds a line break and then what is still wanted of the next line: 3 bytes from
    // column 1 of "ab", "cd" are "b", a break and "c". The text must hold that many bytes.
    while (text.size() < count) {
        text += '\n';
        text += (*this)[++line].substr(0, count - text.size());
    }
    return text;
}

int TLines::CharactersAfter(int line, int column) const
{
    const std::string_view text = FLines[line];
    return static_cast<int>(ClusterCount(text, std::max(column, LineStart(line)), text.size(), FCodePage));
}

int TLines::CharactersBefore(int line, int column) const
{
    const std::string_view text = FLines[line];
    if (FCountMarks.line != line)
        FCountMarks = {line, {{line, LineStart(line), 0}}};
    std::vector<TCount>& marks = FCountMarks.marks;
    // The first mark stands at the line's start with a count of 0, so there is one to step back
    // to.
    TCount from = *(std::ranges::upper_bound(marks, column, {}, &TCount::column) - 1);
    if (FCounted.line == line && FCounted.column <= column && FCounted.column > from.column) {
        // An edit changes no boundary in front of where it happened, so the earlier count holds. But what it
        // put in at the count's column may have joined the cluster in front of that column.
        from = FCounted;
        if (const size_t start = ClusterStart(text, from.column, FCodePage);
            start < static_cast<size_t>(from.column))
            from.column = static_cast<int>(ClusterEnd(text, start, FCodePage));
    }
    // Marks are added only behind the last one, which keeps them sorted for the search above. In
    // plain ASCII a first count up to column 3000 leaves marks at 1024 and 2048, then counts the
    // 952 bytes left.
    while (from.column + CountStride < column && marks.back().column <= from.column) {
        const auto next = static_cast<int>(ClusterStart(text, from.column + CountStride, FCodePage));
        if (next <= from.column)
            break;
        from = {line, next,
                from.clusters + static_cast<int>(ClusterCount(text, from.column, next, FCodePage))};
        marks.push_back(from);
    }
    const int clusters = from.clusters + static_cast<int>(ClusterCount(text, std::min(from.column, column),
                                                                       column, FCodePage));
    if (FCodePage == TCodePage::Utf8)
        FCounted = {line, column, clusters};
    return clusters;
}

void TLines::Assign(TStrings lines, TCodePage codePage)
{
    FLines = lines.empty() ? TStrings(1) : std::move(lines);
    FCodePage = codePage;
    FChange = TChange();
    FCounted = TCount();
    FCountMarks = TCountMarks();
}

void TLines::Insert(int line, int column, std::string_view text)
{
    size_t lineBreak = text.find('\n');
    if (lineBreak == std::string_view::npos) {
        FLines[line].insert(column, text);
        NoteChange(line, column, line, Length(line) - column - static_cast<int>(text.size()));
        return;
    }

    const std::string_view firstPiece = text.substr(0, lineBreak);
    TStrings added;
    while (lineBreak != std::string_view::npos) {
        text.remove_prefix(lineBreak + 1);
        lineBreak = text.find('\n');
        added.emplace_back(text.substr(0, lineBreak));
    }
    // The old end of the line must be copied before the next statement cuts it off: "x", a break
    // and "y" put into "ab" at 1 give "ax" and "yb".
    added.back().append(FLines[line], column);
    FLines[line].replace(column, std::string::npos, firstPiece);
    FLines.insert(FLines.begin() + line + 1, std::move_iterator(added.begin()),
                  std::move_iterator(added.end()));
    NoteChange(line, column, TChange::ToTheEnd);
}

void TLines::Erase(int line, int column, size_t count)
{
    int lastLine = line;
    size_t end = column + count;
    while (end > FLines[lastLine].size())
        end -= FLines[lastLine++].size() + 1;

    if (lastLine == line) {
        FLines[line].erase(column, count);
        NoteChange(line, column, line, Length(line) - column);
        return;
    }
    FLines[line].replace(column, std::string::npos, FLines[lastLine], end);
    FLines.erase(FLines.begin() + line + 1, FLines.begin() + lastLine + 1);
    NoteChange(line, column, TChange::ToTheEnd);
}

std::optional<TChange> TLines::TakeChange()
{
    return std::exchange(FChange, std::nullopt);
}

void TLines::NoteChange(int line, int column, int lastLine, int unchangedTail)
{
    // A change right at the counted column leaves the count in place; CharactersBefore moves it on
    // if the cluster there has grown.
    if (std::pair(line, column) < std::pair(FCounted.line, FCounted.column))
        FCounted = TCount();
    if (line == FCountMarks.line) {
        std::vector<TCount>& marks = FCountMarks.marks;
        // The mark at the line's start stays, as CharactersBefore needs one.
        marks.erase(std::ranges::lower_bound(marks.begin() + 1, marks.end(), column, {}, &TCount::column),
                    marks.end());
    } else if (line < FCountMarks.line && lastLine != line) {
        FCountMarks = TCountMarks(); // the line has moved
    }
    if (FChange) {
        // What neither change touched at the end of the line is as it was.
        unchangedTail = std::min(unchangedTail, FChange->unchangedTail);
        std::tie(line, column) =
            std::min(std::pair(line, column), std::pair(FChange->firstLine, FChange->firstColumn));
        lastLine = std::max(lastLine, FChange->lastLine);
    }
    FChange = TChange{line, column, lastLine, unchangedTail};
}
