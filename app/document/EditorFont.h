// The [Font] section of the settings.
#pragma once

#include "platform/base/Profile.h"
#include "platform/desktop/Fonts.h"

LOGFONT ReadEditorFont(const TProfile& settings, int defaultHeight);
void WriteEditorFont(TProfile& settings, const LOGFONT& font);
