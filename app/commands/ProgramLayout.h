// Every command of the program, as rows of tables: name, caption, keys, hint and what it does.
#pragma once

#include "app/mainwindow/FormLayout.h"

/// All the tables below, for the main window.
TFormLayout ProgramLayout();

TMenuItem FileMenu();
TMenuItem EditMenu();

// StructureMenus.cpp
TMenuItem ElementMenu();
TMenuItem FlowMenu();
TMenuItem ListMenu();
TMenuItem LinkMenu();

// TextMenus.cpp
TMenuItem EntityMenu();
TMenuItem FontMenu();
TMenuItem StyleMenu();
std::vector<TMenuItem> ContextMenu();

// FrameMenus.cpp
TMenuItem OptionsMenu();
TMenuItem WindowMenu();
TMenuItem HelpMenu();

std::vector<TSpeedBarLayout> SpeedBars();
