#pragma once

#include "platform/base/Profile.h"

inline constexpr std::string_view SettingsFileName = "VORNIKAX.INI";

/// $XDG_CONFIG_HOME/vornikax, by default ~/.config/vornikax.
TPath SettingsFolder();

/// Opens the settings for one job. A name without a folder is looked for in the settings folder.
/// The file holds passwords, so it is saved for its owner's eyes only.
TProfile OpenSettings(const TPath& name = SettingsFileName);
