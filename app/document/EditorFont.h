// The [Font] section of the settings.
#pragma once

#include "platform/base/Profile.h"
#include "platform/desktop/Fonts.h"

/// The font of every new document, and so the one that the font dialog starts from.
LOGFONT ReadEditorFont(const TProfile& settings);
void WriteEditorFont(TProfile& settings, const LOGFONT& font);
