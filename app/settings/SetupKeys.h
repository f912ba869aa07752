// The keys of [Setup] that the program itself reads. Every part that reads one, the Setup dialog among them,
// reads it through here, so that what the dialog shows is what is in force. The switches that the edit
// windows read are the library's: see editlib/EditorSettings.h.
#pragma once

#include "platform/base/Profile.h"

inline constexpr std::string_view SetupSection = "Setup";

/// A number that is on when it is not 0: decimal, or hexadecimal after "0x". Any other text counts as
/// `usual`, as a missing key does.
struct TSetupSwitch {
    std::string_view key;
    bool usual;

    bool Read(const TProfile& settings) const { return settings.ReadBool(SetupSection, key, usual); }
};

/// A text taken as it stands, such as a command; empty where it is missing.
struct TSetupText {
    std::string_view key;

    std::string Read(const TProfile& settings) const { return settings.ReadString(SetupSection, key); }
};

inline constexpr TSetupSwitch UseActualCharactersSwitch{"UseActualCharacters", true};
inline constexpr TSetupSwitch NewlineAfterTitleSwitch{"NewlineAfterTitle", false};
inline constexpr TSetupSwitch LowerCaseTagsSwitch{"LowerCaseTags", true};
inline constexpr TSetupSwitch ForceHtmlExtSwitch{"ForceHTMLExt", true};
inline constexpr TSetupSwitch NeverUseCenterSwitch{"NeverUseCENTER", true};
inline constexpr TSetupSwitch MaximizeSwitch{"Maximize", false};
inline constexpr TSetupSwitch DocOptionsDlgSwitch{"DocOptionsDlg", true};
inline constexpr TSetupSwitch NetscapeDdeSwitch{"NetscapeDDE", false};

inline constexpr TSetupText TestProgramText{"TestProgram"};
inline constexpr TSetupText ImageViewerText{"ImageViewer"};
inline constexpr TSetupText WorkDirText{"WorkDir"};

/// Whether the speed bar of this name ("Standard", "Common", "Extended", "Special" or "Custom") is shown at
/// the start.
TSetupSwitch SpeedBarShownSwitch(std::string_view bar);
/// Whether it lies above the documents rather than below them. The custom bar has a place of its own.
TSetupSwitch SpeedBarAtTopSwitch(std::string_view bar);
