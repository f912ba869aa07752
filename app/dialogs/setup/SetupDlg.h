#pragma once

#include "app/settings/Setup.h"
#include "platform/desktop/Dialog.h"

#include <QTabWidget>

class TQuickKeysPage;

/// The program's settings, on six pages. OK saves them, and brings them to the open documents.
///
/// Opening the dialog puts what it shows in force, and so does typing a key translation. Cancel undoes
/// neither.
class TTabbedNotebookDlg : public TDialog {
    Q_OBJECT

public:
    explicit TTabbedNotebookDlg(QWidget* owner);

private:
    bool Confirm() override;
    void ApplySetup() const;

    TSetup FSetup;
    TQuickKeysPage* FQuickKeysPage = nullptr;

    QTabWidget* const SetupNoteBook = NewNamed<QTabWidget>("SetupNoteBook");
};
