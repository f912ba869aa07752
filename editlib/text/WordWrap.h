#pragma once

#include "platform/base/Text.h"

/// Word wrap puts real line breaks into the text.
struct TWordWrap {
    bool isOn = false;
    int column = 68;
    /// Somebody has typed on a long line, so the next blank or tab becomes a line break.
    bool isPending = false;
};

/// The pieces into which a line is broken so that they end near the column: after a blank, a tab or ">", or
/// before "<". What has no such place stays long.
TStrings WrapLine(std::string_view line, int column);
