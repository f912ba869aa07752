#include "editlib/text/ColorRuns.h"

#include <algorithm>

namespace {

int EndAfter(std::string_view line, int start, char last)
{
    const size_t found = line.find(last, start);
    return static_cast<int>(found == std::string_view::npos ? line.size() : found + 1);
}

} // namespace

TColorRun NextColorRun(std::string_view line, int start)
{
    if (line[start] == '&')
        return {TColorState::Entity, EndAfter(line, start, ';')};
    if (line[start] == '<')
        return {TColorState::Tag, EndAfter(line, start, '>')};

    const auto stop = std::find_if(line.begin() + start, line.end(),
                                   [](char c) { return c == '<' || c == '>' || c == '&'; });
    const int end = static_cast<int>(stop - line.begin());
    return stop != line.end() && *stop == '>' ? TColorRun{TColorState::Tag, end + 1}
                                              : TColorRun{TColorState::Text, end};
}

bool OpensComment(std::string_view line)
{
    // A minified page is one line full of "<", so the search goes by the rarer "!".
    for (size_t at = line.find("!--", 1); at != std::string_view::npos; at = line.find("!--", at + 1)) {
        if (line[at - 1] == '<')
            return true;
    }
    return false;
}

bool ClosesComment(std::string_view line)
{
    return line.find("-->") != std::string_view::npos;
}
