// Drop-down lists that remember what was entered in them.
#pragma once

#include "app/settings/History.h"

class QComboBox;
class QString;

QComboBox* NewHistoryCombo(const QString& name, THistory history);

/// Adds the text to the history. A failure is shown but not thrown: it is no reason to refuse the text.
void RememberText(const QComboBox* combo, THistory history);
