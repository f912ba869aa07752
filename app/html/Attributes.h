// The pieces of a start tag, each with its leading blank. Values go in as typed: the author is writing HTML.
#pragma once

#include <string>
#include <string_view>

/// NAME="value"; nothing for an empty value.
std::string QuotedAttribute(std::string_view name, std::string_view value);

/// NAME=value; nothing for an empty value.
std::string BareAttribute(std::string_view name, std::string_view value);

/// NAME alone; nothing when it is not set.
std::string FlagAttribute(std::string_view name, bool isSet);
