// The lines of a directory listing. A line that begins with 'd' is a directory.
//
// In a long Unix line the name is all that follows the date, up to the arrow of a link. In any other line it
// is the last word.
#pragma once

#include <string>
#include <string_view>

/// True for a line such as "-rw-r--r--  1 ann  web  512 Jan  5 12:00 my page.htm".
bool IsLongListingLine(std::string_view line);

/// Empty when the line is not a directory.
std::string ListingDirName(std::string_view line);
/// Empty when the line is a directory.
std::string ListingFileName(std::string_view line);
