// The key translation map: thirty punctuation characters, each of which can stand for a short text.
#pragma once

#include "platform/base/Profile.h"

inline constexpr size_t LongestKeyTranslation = 8;

/// What is inserted when the character is typed. Empty when the character goes in as it is.
std::string KeyTranslation(char32_t character);

/// Keeps the first LongestKeyTranslation characters. Does nothing for a character that is not in the map.
void SetKeyTranslation(char character, std::string_view text);

/// A character that [KeyMap] does not list translates to itself.
void LoadKeyMap(const TProfile& settings);
/// Writes the translations that differ from what the file holds, and leaves the others as they stand.
void SaveKeyMap(TProfile& settings);
