/*
 * Runs dialogs that may outlive their owner, and commands that may fail. ShowModal throws
 * TOwnerClosed when the owner is destroyed during the wait; RunGuarded catches it at the outer end
 * of the command, and shows other errors in a box.
 */
#include "platform/desktop/Modal.h"

#include "platform/desktop/MessageBoxes.h"
#include "platform/desktop/ScreenFit.h"

#include <QDialog>
#include <QPointer>

#include <stdexcept>

bool ShowModal(QDialog& dialog)
{
    bool ownerClosed = false;
    // The connection lasts as long as this object, so the handler cannot run after the call and
    // touch locals that are gone.
    const QObject duringThisCall;
    if (QWidget* owner = dialog.parentWidget()) {
        dialog.setWindowModality(Qt::WindowModal);
        QObject::connect(owner, &QObject::destroyed, &duringThisCall, [&] {
            ownerClosed = true;
            dialog.done(QDialog::Rejected);
            dialog.setParent(nullptr); // or the owner would delete it
        });
    }
    FitOnScreen(dialog);
    const int result = dialog.exec();
    // Throws instead of returning false, which a caller would take for Cancel and carry on with a
    // deleted owner.
    if (ownerClosed)
        throw TOwnerClosed();
    return result == QDialog::Accepted;
}

void RunGuarded(QWidget* owner, const std::function<void()>& action)
{
    // Turns null if the action closes the owner; an error box then appears without one.
    const QPointer<QWidget> livingOwner(owner);
    // The outer try also covers the error boxes, which wait in ShowModal and may lose their owner
    // too. TOwnerClosed is no std::exception, so the inner handlers let it through.
    try {
        try {
            action();
        } catch (const std::bad_alloc&) {
            ShowError(livingOwner, NotEnoughMemory);
        } catch (const std::length_error&) {
            // Containers throw this for a size beyond their limit. It is not a std::runtime_error,
            // and would otherwise get the general text below.
            ShowError(livingOwner, NotEnoughMemory);
        } catch (const std::runtime_error& error) {
            ShowError(livingOwner, error.what());
        } catch (const std::exception&) {
            // Its text is the library's, not the user's.
            ShowError(livingOwner, "The command could not be completed.");
        }
    } catch (const TOwnerClosed&) {
        // There is nobody left to tell.
    }
}
