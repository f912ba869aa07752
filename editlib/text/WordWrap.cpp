#include "editlib/text/WordWrap.h"

TStrings WrapLine(std::string_view line, int column)
{
    TStrings pieces;
    while (column > 0 && std::ssize(line) > column) {
        const size_t place = line.find_last_of(" \t<>", column);
        if (place == std::string_view::npos || place == 0)
            break;
        const size_t length = line[place] == '<' ? place : place + 1;
        pieces.emplace_back(line.substr(0, length));
        line.remove_prefix(length);
    }
    pieces.emplace_back(line);
    return pieces;
}
