#include "editlib/text/Lines.h"

#include <algorithm>
#include <iterator>
#include <tuple>
#include <utility>

std::string TLines::Text(int line, int column, size_t count) const
{
    std::string text((*this)[line].substr(column, count));
    while (text.size() < count) {
        text += '\n';
        text += (*this)[++line].substr(0, count - text.size());
    }
    return text;
}

int TLines::CharactersAfter(int line, int column) const
{
    return static_cast<int>(CharacterCount(std::string_view(FLines[line]).substr(column), FCodePage));
}

int TLines::CharactersBefore(int line, int column) const
{
    return static_cast<int>(CharacterCount(std::string_view(FLines[line]).substr(0, column), FCodePage));
}

void TLines::Assign(TStrings lines, TCodePage codePage)
{
    FLines = lines.empty() ? TStrings(1) : std::move(lines);
    FCodePage = codePage;
    FChange = TChange();
}

void TLines::Insert(int line, int column, std::string_view text)
{
    size_t lineBreak = text.find('\n');
    if (lineBreak == std::string_view::npos) {
        FLines[line].insert(column, text);
        NoteChange(line, column, line);
        return;
    }

    const std::string_view firstPiece = text.substr(0, lineBreak);
    TStrings added;
    while (lineBreak != std::string_view::npos) {
        text.remove_prefix(lineBreak + 1);
        lineBreak = text.find('\n');
        added.emplace_back(text.substr(0, lineBreak));
    }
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
        NoteChange(line, column, line);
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

void TLines::NoteChange(int line, int column, int lastLine)
{
    if (FChange) {
        std::tie(line, column) =
            std::min(std::pair(line, column), std::pair(FChange->firstLine, FChange->firstColumn));
        lastLine = std::max(lastLine, FChange->lastLine);
    }
    FChange = TChange{line, column, lastLine};
}
