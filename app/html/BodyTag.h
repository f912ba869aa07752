#pragma once

#include "app/html/StandardColors.h"

#include <string>

/// The colours start as those that a browser uses when a page names none.
struct TBodyOptions {
    std::string image;
    TColorIndex background = TColorIndex::Silver;
    TColorIndex text = TColorIndex::Black;
    TColorIndex link = TColorIndex::Blue;
    TColorIndex visitedLink = TColorIndex::Purple;
    TColorIndex activeLink = TColorIndex::Red;
};

/// The BODY start tag. It names only the colours that were changed.
std::string BodyTag(const TBodyOptions& body);
