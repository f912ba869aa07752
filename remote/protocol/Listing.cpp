#include "remote/protocol/Listing.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

constexpr size_t None = std::string_view::npos;

/// True when the word has this form, in which '9' stands for any digit.
bool HasForm(std::string_view word, std::string_view form)
{
    return std::ranges::equal(word, form,
                              [](char c, char f) { return f == '9' ? c >= '0' && c <= '9' : c == f; });
}

bool IsNumber(std::string_view word)
{
    return word.find_first_not_of("0123456789") == None;
}

bool IsTime(std::string_view word)
{
    return HasForm(word, "99:99") || HasForm(word, "9:99");
}

bool OpensWithPermissions(std::string_view line)
{
    return line.find_first_of("-dlbcps") == 0 && line.size() > 10 &&
           line.find_first_not_of("-rwxsStTlL", 1) >= 10;
}

/// True when the words end with a size and a date: "512 Jan 5 12:00", "512 Jan 5 1996" or
/// "512 1996-01-05 12:00". The month may be in any language.
bool EndsWithDate(const std::vector<std::string_view>& words)
{
    // Permissions, links and owner come first, and an owner must not be taken for a month.
    if (words.size() < 6)
        return false;
    const auto last = words.rbegin();
    if (IsTime(last[0]) && HasForm(last[1], "9999-99-99"))
        return IsNumber(last[2]);
    return (IsTime(last[0]) || HasForm(last[0], "9999")) &&
           (HasForm(last[1], "9") || HasForm(last[1], "99")) && !IsNumber(last[2]) && IsNumber(last[3]);
}

/// Nothing when it is not a long Unix line.
std::optional<std::string_view> TextAfterDate(std::string_view line)
{
    if (!OpensWithPermissions(line))
        return std::nullopt;
    std::vector<std::string_view> words;
    for (size_t start = 0, end; (end = line.find(' ', start)) != None;
         start = line.find_first_not_of(' ', end)) {
        words.push_back(line.substr(start, end - start));
        if (EndsWithDate(words))
            return line.substr(end + 1);
    }
    return std::nullopt;
}

std::string ListedName(std::string_view line)
{
    if (const std::optional<std::string_view> name = TextAfterDate(line))
        return std::string(line.starts_with('l') ? name->substr(0, name->find(" -> ")) : *name);
    return std::string(line.substr(line.rfind(' ') + 1));
}

} // namespace

bool IsLongListingLine(std::string_view line)
{
    return TextAfterDate(line).has_value();
}

std::string ListingDirName(std::string_view line)
{
    return line.starts_with('d') ? ListedName(line) : "";
}

std::string ListingFileName(std::string_view line)
{
    return line.starts_with('d') ? "" : ListedName(line);
}
