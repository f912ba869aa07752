// The user's own buttons, numbered from 1. They live in custom.htc in the working directory, which is read
// for each use, so that a change made by hand takes effect at once.
#pragma once

#include "platform/base/Text.h"

inline constexpr int CustomButtonCount = 10;
inline constexpr std::string_view CustomButtonFileName = "custom.htc";

struct TCustomButtonDefinition {
    std::string caption;
    TStrings opening, closing;
};

/// Whatever is missing reads as empty. Empty lines of the two texts are left out.
TCustomButtonDefinition LoadCustomButton(int number);

/// The captions of all the buttons, in order.
TStrings LoadCustomButtonCaptions();

/// Throws TFileError; the file then stays as it was.
void SaveCustomButton(int number, const TCustomButtonDefinition& button);
