/*
 * Splits a long line into pieces, or finds the one place to break it after an insertion.
 */
#include "editlib/text/WordWrap.h"

#include "editlib/text/Clusters.h"

TStrings WrapLine(std::string_view line, int column, TCodePage codePage)
{
    TStrings pieces;
    for (size_t end; column > 0 && (end = AfterClusters(line, 0, column, codePage)) < line.size();) {
        const size_t place = line.find_last_of(" \t<>", end);
        // A "<" at 0 would give an empty piece, and the loop would never end.
        if (place == std::string_view::npos || place == 0)
            break;
        const size_t length = line[place] == '<' ? place : place + 1;
        pieces.emplace_back(line.substr(0, length));
        line.remove_prefix(length);
    }
    pieces.emplace_back(line);
    return pieces;
}

std::optional<int> BreakBeforeInsertion(std::string_view line, int start, int end)
{
    constexpr std::string_view blanks = " \t";
    const size_t word = line.substr(0, end).find_first_not_of(blanks, start);
    if (word == std::string_view::npos || word == 0)
        return std::nullopt;
    // In "ab cd" with "d" inserted at 4, the word is found at 4, the blank at 2, and the break
    // goes to 3.
    const size_t blank = line.find_last_of(blanks, word - 1);
    if (blank == std::string_view::npos || line.find_first_not_of(blanks) >= blank)
        return std::nullopt;
    return static_cast<int>(blank) + 1;
}
