#pragma once

#include "app/html/StandardColors.h"
#include "app/settings/Options.h"

struct TSpeedBarSetup {
    bool atTop;
    bool displayed = true;
};

/// Each class of text in the colour that the edit windows draw it in, which may be none of the sixteen on
/// offer.
struct TSyntaxSetup {
    bool enabled = true;
    TRgb text = StandardColor(TColorIndex::Black);
    TRgb tags = StandardColor(TColorIndex::Blue);
    TRgb entities = StandardColor(TColorIndex::Red);
    TRgb comments = StandardColor(TColorIndex::Green);
};

/// What the Setup dialog keeps in [Setup] and [Syntax Highlighting]. Each key is read as every other part
/// of the program reads it (see SetupKeys.h and editlib/EditorSettings.h).
struct TSetup {
    TOptions options;
    bool wordWrap = false;
    bool maximize = false;
    bool docOptionsDlg = true;
    bool browserDde = false;

    std::string testProgram;
    std::string imageViewer;
    std::string workDir;

    TSpeedBarSetup standardBar = {.atTop = true};
    TSpeedBarSetup commonBar = {.atTop = true};
    TSpeedBarSetup extendedBar = {.atTop = false};
    TSpeedBarSetup specialBar = {.atTop = false};

    TSyntaxSetup syntax;
};

TSetup LoadSetup(const TProfile& settings);
/// Writes only the keys whose value, read as LoadSetup reads it, differs from `setup`: a key that the user
/// left alone stays as it stands in the file, to the byte, whatever its spelling.
void SaveSetup(TProfile& settings, const TSetup& setup);
