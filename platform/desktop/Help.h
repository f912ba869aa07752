// The program's help. It opens in one window of its own, which stays usable while a dialog is up.
// When the help file or a topic is missing, an error box is shown over `owner`.
#pragma once

#include "platform/base/Files.h"

class QWidget;

/// By default the program's own path with the extension .HLP.
void SetHelpFile(const TPath& path);

void ShowHelpContents(QWidget* owner);
void ShowHelpSearch(QWidget* owner);
void ShowHelpOnHelp(QWidget* owner);
void ShowHelpTopic(QWidget* owner, std::string_view topic);
void ShowHelpContext(QWidget* owner, int context);

void CloseHelp();
