#pragma once

#include <string>

struct TImageOptions {
    std::string source;
    std::string alternateText;
    std::string align;
    std::string width;
    std::string height;
    std::string border;
    std::string verticalSpace;
    std::string horizontalSpace;
};

/// The IMG tag. It has a SRC even when the source is empty, ready to be filled in.
std::string ImageTag(const TImageOptions& image);
