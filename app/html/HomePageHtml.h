#pragma once

#include "platform/base/Text.h"

#include <array>

struct THomePageLink {
    std::string text;
    std::string url;
};

struct THomePage {
    std::string title;
    std::string subHeading;
    bool ruleAfterHeadings = true;
    bool centerHeadings = false;
    std::string imageFile;
    bool centerImage = false;
    TStrings paragraph;
    bool centerParagraph = false;
    /// The page has a list of links only when the first one has a text.
    std::array<THomePageLink, 3> links;
};

/// A whole document. Every value goes in as typed.
TStrings BuildHomePageHtml(const THomePage& page);
