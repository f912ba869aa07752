#include "app/html/Attributes.h"

std::string QuotedAttribute(std::string_view name, std::string_view value)
{
    return value.empty() ? std::string() : BareAttribute(name, '"' + std::string(value) + '"');
}

std::string BareAttribute(std::string_view name, std::string_view value)
{
    return value.empty() ? std::string() : FlagAttribute(name, true).append("=").append(value);
}

std::string FlagAttribute(std::string_view name, bool isSet)
{
    return isSet ? " " + std::string(name) : std::string();
}
