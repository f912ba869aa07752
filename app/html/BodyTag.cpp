#include "app/html/BodyTag.h"

#include "app/html/Attributes.h"

#include <cstdio>

namespace {

std::string ColorAttribute(std::string_view name, TColorIndex color, TColorIndex usual)
{
    if (color == usual)
        return {};
    const auto [red, green, blue] = StandardColor(color);
    char value[sizeof "#RRGGBB"];
    std::snprintf(value, sizeof value, "#%02X%02X%02X", red, green, blue);
    return QuotedAttribute(name, value);
}

} // namespace

std::string BodyTag(const TBodyOptions& body)
{
    const TBodyOptions usual;
    return "<BODY" + QuotedAttribute("BACKGROUND", body.image) +
           ColorAttribute("BGCOLOR", body.background, usual.background) +
           ColorAttribute("TEXT", body.text, usual.text) + ColorAttribute("LINK", body.link, usual.link) +
           ColorAttribute("VLINK", body.visitedLink, usual.visitedLink) +
           ColorAttribute("ALINK", body.activeLink, usual.activeLink) + ">";
}
