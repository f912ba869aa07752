// The settings that the edit windows read. A host that shows or stores one of them reads it through here as
// well, so that what it shows is what the windows use.
#pragma once

#include "platform/base/Profile.h"

/// A switch of [Setup]. The windows take a number by its leading decimal digits, and are on when those are
/// not 0: "1x" is on, while "+1", "-1" and "0x10" are off. Only a missing or empty value gives `usual`.
struct TEditorSwitch {
    std::string_view key;
    bool usual;

    bool Read(const TProfile& settings) const { return settings.ReadLeadingDigits("Setup", key, usual) != 0; }
};

inline constexpr TEditorSwitch WordWrapSwitch{"WordWrap", false};
inline constexpr TEditorSwitch SyntaxHighlightingSwitch{"SyntaxHighlighting", true};

inline constexpr std::string_view SyntaxColorSection = "Syntax Highlighting";

/// One component of a syntax colour, such as "TagsR": the low byte of its leading decimal digits, and
/// `fallback` only where it is missing or empty.
inline int ReadColorComponent(const TProfile& settings, const std::string& key, int fallback)
{
    return settings.ReadLeadingDigits(SyntaxColorSection, key, fallback) & 0xFF;
}
