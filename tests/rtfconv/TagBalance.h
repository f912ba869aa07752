#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

/// What is wrong with the tags of a converted page, or nothing.
///
/// For any input that converts without an error: every paired tag, those of the page's frame included, is
/// closed after the tags opened inside it and before the one around it, no pair is empty, and each <LI>
/// stands in a list. Text is always escaped, so each "<" starts a tag. An empty cell is no fault: it keeps
/// its column.
inline std::string TagFault(std::string_view html)
{
    constexpr std::string_view paired[] = {"HTML",   "HEAD", "TITLE", "BODY", "B",     "I",  "EM",
                                           "CENTER", "P",    "UL",    "OL",   "TABLE", "TR", "TD"};
    std::vector<std::string_view> open;
    bool justOpened = false;
    for (size_t at = 0; at < html.size(); ++at) {
        if (html[at] != '<') {
            justOpened = false;
            continue;
        }
        const size_t end = html.find('>', at);
        if (end == html.npos)
            return "an unfinished tag";
        std::string_view tag = html.substr(at + 1, end - at - 1);
        const std::string whole(html.substr(at, end + 1 - at));
        at = end;

        const bool closing = tag.starts_with('/');
        if (closing)
            tag.remove_prefix(1);
        const std::string_view name = tag.substr(0, tag.find(' '));
        if (name == "LI") {
            if (std::ranges::find(open, "UL") == open.end() && std::ranges::find(open, "OL") == open.end())
                return "<LI> outside a list";
            justOpened = false;
        } else if (std::ranges::find(paired, name) == std::end(paired) ||
                   (name == "P" && tag == name && !closing)) {
            // A paragraph without attributes has no end tag.
            justOpened = false;
        } else if (!closing) {
            open.push_back(name);
            justOpened = true;
        } else if (open.empty() || open.back() != name) {
            return whole + " while " +
                   (open.empty() ? std::string("nothing") : "<" + std::string(open.back()) + ">") +
                   " is open";
        } else if (justOpened && name != "TD") {
            return "an empty <" + std::string(name) + ">";
        } else {
            open.pop_back();
            justOpened = false;
        }
    }
    return open.empty() ? "" : "<" + std::string(open.back()) + "> is not closed";
}
