// The shape of the tables from which the main window builds its menus and speed bars. The tables themselves
// are in app/commands.
#pragma once

#include "app/mainwindow/Pictures.h"

#include <QString>

#include <functional>
#include <vector>

class TMainForm;

/// Whether Repeat Last Markup is to repeat a command that has just run.
enum class TRepeat { No, Yes };

using TCommand = std::function<TRepeat(TMainForm&)>;

enum class TItemKind {
    Plain,
    NeedsDocument, ///< disabled while no document is open
    NeedsChanges,  ///< disabled unless the active document is modified
    Hidden,        ///< exists only for its shortcut
    StartsColumn,  ///< in the context menu
};

/// A command, a menu with items of its own, or (with the caption "-") a separator.
struct TMenuItem {
    const char* name;
    QString caption;
    const char* keys = ""; ///< several are separated by "; ", and the first is shown
    const char* hint = "";
    TCommand command;
    TItemKind kind = TItemKind::Plain;
    std::vector<TMenuItem> items;
};

/// What a speed button shows besides, or in place of, plain text.
struct TButtonFace {
    TPicture picture = nullptr;
    bool bold = false;
    bool serifItalic = false;
};

struct TSpeedButtonItem {
    QString name;
    QString caption;
    const char* hint; ///< for both the tool tip and the status line, or "tool tip|status line"
    TCommand command;
    TButtonFace face;
};

/// Buttons that stand together, with a gap before the next group.
using TButtonGroup = std::vector<TSpeedButtonItem>;

struct TSpeedBarLayout {
    /// "Common" makes the panel CommonPanel, which the menu item CommonSpeedBar switches, with the settings
    /// DisplayCommonSpeedBar and CommonTop.
    std::string name;
    QSize buttonSize; ///< the least
    std::vector<std::vector<TButtonGroup>> rows;
};

struct TFormLayout {
    std::vector<TMenuItem> menus;
    std::vector<TMenuItem> contextMenu;
    std::vector<TSpeedBarLayout> speedBars;
    std::function<TCommand(int number)> customButton;
};
