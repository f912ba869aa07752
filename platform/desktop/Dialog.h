#pragma once

#include "platform/desktop/Controls.h"
#include "platform/desktop/Layout.h"

#include <QDialog>
#include <QDialogButtonBox>

/// The names of a dialog's standard buttons. A button without a name is left out.
struct TDialogButtons {
    QString ok;
    QString cancel;
    QString help;
    std::string helpTopic; ///< without one, the Help button is the dialog's own to connect
};

/// The base of our dialogs. One is made on the stack for a single use:
///
///     THRBox dialog(owner);
///     if (dialog.ShowModal())
///         InsertTag(RuleTag(dialog.Options()));
class TDialog : public QDialog {
    Q_OBJECT

public:
    /// See ShowModal in Modal.h.
    bool ShowModal();

    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

    TDialog(QWidget* owner, const QString& name, const QString& caption);

    /// Runs on OK. The dialog stays open when this answers false, or throws (the error is then shown).
    virtual bool Confirm() { return true; }

    /// The standard buttons, for the foot of the layout. Enter presses OK and Esc cancels.
    QDialogButtonBox* Buttons(const TDialogButtons& names);

    /// Opens the dialog no smaller than this, and larger when its contents need it. Call after setLayout.
    void SetClientSize(int width, int height);

    /// Keeps the size that the dialog opens with: a fixed border, which can be neither resized nor maximised.
    /// Call after SetClientSize, if any.
    void FixBorder();
};
