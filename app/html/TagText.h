#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Lower-cases the names and unquoted values inside tags. Quoted values, the text between tags, and a comment
/// at the very start keep their case.
std::string LowerCaseTagText(std::string_view text);

/// "&#value;" with the value as typed; nothing unless that is a 32-bit number (hexadecimal after "$") other
/// than -1.
std::optional<std::string> EntityByValue(std::string_view value);

/// The entity that a character button inserts; empty for a character that has none.
std::string EntityForChar(char byte);
