#include "app/html/ImageTag.h"

#include "app/html/Attributes.h"

std::string ImageTag(const TImageOptions& image)
{
    return "<IMG SRC=\"" + image.source + '"' + QuotedAttribute("ALT", image.alternateText) +
           BareAttribute("ALIGN", image.align) + BareAttribute("WIDTH", image.width) +
           BareAttribute("HEIGHT", image.height) + BareAttribute("BORDER", image.border) +
           BareAttribute("VSPACE", image.verticalSpace) + BareAttribute("HSPACE", image.horizontalSpace) +
           ">";
}
