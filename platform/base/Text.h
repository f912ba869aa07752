// Small operations on byte strings. Letter case means A to Z only, so they suit UTF-8 and documents alike.
#pragma once

#include <string>
#include <string_view>
#include <vector>

using TStrings = std::vector<std::string>;

constexpr char LowerCaseChar(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
}

constexpr char UpperCaseChar(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - ('a' - 'A')) : c;
}

std::string LowerCase(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
bool EndsWithIgnoringCase(std::string_view text, std::string_view end);

/// The text without the blanks and tabs at its ends.
std::string_view Trimmed(std::string_view text);

/// Removes the first line from `text`, and returns it without its LF or CR LF.
std::string_view TakeLine(std::string_view& text);

/// The lines of a text. A final line end starts no further line, so an empty text has none.
TStrings SplitLines(std::string_view text);

/// The lines as one text, with `lineEnd` after each of them.
std::string JoinLines(const TStrings& lines, std::string_view lineEnd = "\n");

/// The text without all that stands between "<" and ">". `inTag` carries an unclosed tag over to the next
/// text.
std::string WithoutTags(std::string_view text, bool& inTag);

/// Writes every byte but letters, digits and those in `keep` as %XX.
std::string PercentEncoded(std::string_view text, std::string_view keep);
std::string PercentDecoded(std::string_view text);
