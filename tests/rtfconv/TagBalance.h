#pragma once

#include <string_view>
#include <utility>

/// True when every paired tag of the body is closed, and none is opened while it is open.
///
/// That holds for any input that converts without an error: text is always escaped, so each "<" starts a
/// tag, and no list or table holds another. The frame is left out, since the input may repeat \rtf or \info.
inline bool TagsAreBalanced(std::string_view html)
{
    constexpr std::pair<std::string_view, std::string_view> pairs[] = {
        {"<B>", "</B>"},      {"<I>", "</I>"},   {"<EM>", "</EM>"}, {"<CENTER>", "</CENTER>"},
        {"<P ALIGN", "</P>"}, {"<UL>", "</UL>"}, {"<OL>", "</OL>"}, {"<TABLE", "</TABLE>"},
        {"<TR>", "</TR>"},    {"<TD", "</TD>"}};
    for (const auto& [open, close] : pairs) {
        bool isOpen = false;
        for (size_t at = html.find('<'); at != html.npos; at = html.find('<', at + 1)) {
            if (html.substr(at).starts_with(isOpen ? close : open))
                isOpen = !isOpen;
            else if (html.substr(at).starts_with(isOpen ? open : close))
                return false;
        }
        if (isOpen)
            return false;
    }
    return true;
}
