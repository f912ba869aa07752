#pragma once

#include <string>

struct TRuleOptions {
    std::string align;
    std::string clear;
    std::string size;
    std::string width;
    bool noShade = false;
};

/// The HR tag.
std::string RuleTag(const TRuleOptions& rule);
