#pragma once

#include <string>

struct TContainerOptions {
    std::string tagName;
    std::string align;
    std::string className;
    std::string clear;
    bool noWrap = false;
};

/// The start tag of a paragraph, a heading, a division or the like.
std::string ContainerTag(const TContainerOptions& container);
