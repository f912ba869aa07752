// QuickKeys: the texts that Ctrl+Q followed by a letter inserts.
#pragma once

#include "platform/base/Profile.h"

#include <array>

/// The texts in force, for the letters a to z.
std::array<std::string, 26>& QuickKeys();

void LoadQuickKeys(const TProfile& settings);
/// Writes the texts that differ from what the file holds, and leaves the others as they stand.
void SaveQuickKeys(TProfile& settings);
