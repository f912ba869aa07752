#include "platform/desktop/Modal.h"

#include "platform/desktop/MessageBoxes.h"

#include <QDialog>
#include <QPointer>

bool ShowModal(QDialog& dialog)
{
    bool ownerClosed = false;
    const QObject duringThisCall;
    if (QWidget* owner = dialog.parentWidget()) {
        dialog.setWindowModality(Qt::WindowModal);
        QObject::connect(owner, &QObject::destroyed, &duringThisCall, [&] {
            ownerClosed = true;
            dialog.done(QDialog::Rejected);
            dialog.setParent(nullptr); // or the owner would delete it
        });
    }
    const int result = dialog.exec();
    if (ownerClosed)
        throw TOwnerClosed();
    return result == QDialog::Accepted;
}

void RunGuarded(QWidget* owner, const std::function<void()>& action)
{
    const QPointer<QWidget> livingOwner(owner);
    try {
        try {
            action();
        } catch (const std::exception& error) {
            ShowError(livingOwner, error.what());
        }
    } catch (const TOwnerClosed&) {
        // There is nobody left to tell.
    }
}
