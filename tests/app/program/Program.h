#pragma once

#include "app/mainwindow/MainForm.h"
#include "platform/base/SettingsFile.h"
#include "tests/support/ScriptedUser.h"

/// The running program, and a user to answer its dialogs.
class TProgram {
public:
    /// Starts with these lines in the settings file; without any, with the file as it is.
    explicit TProgram(std::string_view settings = {});

    /// Clicks a menu item or a speed button.
    void Run(const QString& name);
    /// Opens a menu of the menu bar with the mouse, and clicks one of its items, each where it is shown.
    void Choose(const QString& item);
    /// Writes a file and opens it.
    TMDIChild& Open(const TPath& path, std::string_view contents);
    /// Sends keys the way the window system does: to whatever has the focus, shortcuts first.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    void Type(std::string_view keys) { TypeKeys(form, keys); }

    /// The active document's text, without its last line end. This empties its undo log.
    std::string Text();
    QString Panel(const QString& name) const { return Child<QLabel>(form, name).text(); }
    bool IsEnabled(const QString& item) const { return Child<QAction>(form, item).isEnabled(); }
    TStrings Captions() const;

    TScriptedUser user;
    TMainForm form;
};

/// How many document windows show their whole title bar, uncovered by another, within the area.
int TitlesShown(const QMdiArea& area);

/// Every button of the four speed bars of characters and tags stands whole within the window, beside the
/// others, or is hidden and offered by an arrow of its bar, which this clicks.
void ExpectEverySpeedButtonInReach(const QWidget& form);
