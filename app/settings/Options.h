#pragma once

#include "platform/base/Profile.h"

/// The options that the running program keeps at hand, named after their keys in [Setup].
/// All others are read from the settings file where they are used.
struct TOptions {
    bool UseActualCharacters = true;
    bool NewlineAfterTitle = false;
    bool LowerCaseTags = true;
    bool ForceHTMLExt = true;
    bool NeverUseCENTER = true;
};

/// The options in force.
TOptions& Options();

void LoadOptions(const TProfile& settings);
