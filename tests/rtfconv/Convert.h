#pragma once

#include "platform/base/FileWriter.h"
#include "rtfconv/Kaplen.h"

#include <gtest/gtest.h>

struct TConversion {
    TRtfResult result;
    std::string html; ///< with LF for each CR LF
};

TRtfResult ConvertFile(const char* inputFile, const char* outputFile);
TConversion Convert(std::string_view rtf);

struct TBodyCase {
    std::string rtf;
    std::string html;
};

/// Each RTF, as the contents of an \rtf group, gives its HTML within the frame of the page.
void ExpectBodies(std::initializer_list<TBodyCase> cases);
