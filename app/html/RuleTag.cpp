#include "app/html/RuleTag.h"

#include "app/html/Attributes.h"

std::string RuleTag(const TRuleOptions& rule)
{
    return "<HR" + QuotedAttribute("ALIGN", rule.align) + QuotedAttribute("CLEAR", rule.clear) +
           BareAttribute("SIZE", rule.size) + BareAttribute("WIDTH", rule.width) +
           FlagAttribute("NOSHADE", rule.noShade) + ">";
}
