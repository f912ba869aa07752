#include "app/html/ContainerTag.h"

#include "app/html/Attributes.h"

std::string ContainerTag(const TContainerOptions& container)
{
    return "<" + container.tagName + QuotedAttribute("ALIGN", container.align) +
           QuotedAttribute("CLASS", container.className) + QuotedAttribute("CLEAR", container.clear) +
           FlagAttribute("NOWRAP", container.noWrap) + ">";
}
