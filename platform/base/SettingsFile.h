#pragma once

#include "platform/base/Profile.h"

inline constexpr std::string_view SettingsFileName = "VORNIKAX.INI";

/// $XDG_CONFIG_HOME/vornikax, by default ~/.config/vornikax.
TPath SettingsFolder();

/// Opens the settings for one job. A name without a folder is looked for in the settings folder.
/// The file holds passwords, so it is saved for its owner's eyes only.
TProfile OpenSettings(const TPath& name = SettingsFileName);

/// One component of a syntax colour, such as "TagsR", as the edit windows read it and Setup must too: the low
/// byte of its leading decimal digits, and the fallback only where it is missing or empty.
int ReadColorComponent(const TProfile& settings, const std::string& key, int fallback);
