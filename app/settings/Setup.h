#pragma once

#include "app/html/StandardColors.h"
#include "app/settings/Options.h"

struct TSpeedBarSetup {
    bool atTop;
    bool displayed = true;
};

struct TSyntaxSetup {
    bool enabled = true;
    TColorIndex text = TColorIndex::Black;
    TColorIndex tags = TColorIndex::Blue;
    TColorIndex entities = TColorIndex::Red;
    TColorIndex comments = TColorIndex::Green;
};

/// What the Setup dialog keeps in [Setup] and [Syntax Highlighting], with the values that it proposes for
/// missing keys. For UseActualCharacters that is not the one that the program starts with. Word wrap stays
/// off until the user turns it on, since it breaks the long lines of every file opened afterwards.
struct TSetup {
    TOptions options = {.UseActualCharacters = false};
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
void SaveSetup(TProfile& settings, const TSetup& setup);
