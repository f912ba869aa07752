#pragma once

#include "app/settings/SetupKeys.h"

/// The options that the running program keeps at hand, named after their keys in [Setup].
/// All others are read from the settings file where they are used.
struct TOptions {
    bool UseActualCharacters = UseActualCharactersSwitch.usual;
    bool NewlineAfterTitle = NewlineAfterTitleSwitch.usual;
    bool LowerCaseTags = LowerCaseTagsSwitch.usual;
    bool ForceHTMLExt = ForceHtmlExtSwitch.usual;
    bool NeverUseCENTER = NeverUseCenterSwitch.usual;
};

/// The options in force.
TOptions& Options();

void LoadOptions(const TProfile& settings);
