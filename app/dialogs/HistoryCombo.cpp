/*
 * Fills a combo from a stored history when it is created, and adds its current text to a history
 * on request.
 */
#include "app/dialogs/HistoryCombo.h"

#include "platform/desktop/Controls.h"
#include "platform/desktop/Modal.h"

QComboBox* NewHistoryCombo(const QString& name, THistory history)
{
    return NewCombo(name, LoadHistory(history));
}

void RememberText(const QComboBox* combo, THistory history)
{
    RunGuarded(combo->window(), [&] { AddToHistory(history, TextOf(combo)); });
}
