#pragma once

#include "editlib/EditorSettings.h"
#include "editlib/text/WordWrap.h"
#include "editlib/tools/IntelliTag.h"
#include "platform/base/Files.h"

#include <QColor>

struct TSyntaxColors {
    bool isOn = SyntaxHighlightingSwitch.usual;
    QColor text{0, 0, 0};
    QColor tags{0, 0, 255};
    QColor entities{255, 0, 0};
    QColor comments{0, 128, 0};
};

/// What all edit windows have in common. The library reads the settings file and never writes it.
struct TSharedSettings {
    TPath iniFileName = "vornikax.ini";
    TSyntaxColors colors;
    TWordWrap wordWrap;
    IntelliTagSettings intelliTag;
    /// Since a Find or Replace dialog was last asked for; it chooses the wording when a search fails.
    int findHitCount = 0;

    void LoadColors();
    void LoadWordWrap();
};

TSharedSettings& SharedSettings();
