// The words in which the command tables are written.
#pragma once

#include "app/mainwindow/FormLayout.h"

class TMDIChild;

using THandler = std::function<void(TMainForm&)>;

/// A command that Repeat Last Markup repeats, whether or not it did anything.
TCommand Recorded(THandler handler);
/// A command that leaves Repeat Last Markup as it is.
TCommand Unrecorded(THandler handler);

/// Acts on the active document, and does nothing without one.
THandler OnDocument(std::function<void(TMDIChild&)> action);

/// Runs the command of the named menu item.
TCommand SameAs(std::string itemName);

// All of these are recorded.
TCommand Insert(std::string text);
TCommand Wrap(std::string opening, std::string closing);
/// Wraps the selection in an element's start and end tag.
TCommand Element(const std::string& name);
/// Asks for a value, and hands it to `use` unless the prompt is cancelled.
TCommand Prompt(std::string caption, std::string prompt,
                std::function<void(TMainForm&, const std::string&)> use);
/// Asks for a value, and wraps the selection in two texts in which "%s" stands for it.
TCommand PromptAndWrap(std::string caption, std::string prompt, std::string opening, std::string closing);

TMenuItem Separator(const char* name = "");
TMenuItem Menu(const char* name, const char* caption, const char* hint, std::vector<TMenuItem> items);
