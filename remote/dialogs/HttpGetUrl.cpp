#include "remote/dialogs/HttpGetUrl.h"

#include "platform/desktop/Modal.h"
#include "platform/sockets/Winsock.h"

#include <QEvent>
#include <QPointer>
#include <QScopedValueRollback>
#include <QWidget>

namespace {

bool Fetching = false;

/// Cancels the sockets' job when a window is closed or deleted.
class TCancelOnClose : public QObject {
public:
    TCancelOnClose(QWidget* window, TSockets& sockets) : FSockets(sockets)
    {
        if (!window)
            return;
        window->installEventFilter(this);
        connect(window, &QObject::destroyed, this, [this] { FSockets.Cancel(); });
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        // Not the close event, which the window may yet refuse. A spontaneous hide only minimises it.
        if (event->type() == QEvent::Hide && !event->spontaneous())
            FSockets.Cancel();
        return false;
    }

private:
    TSockets& FSockets;
};

/// Gives 0 when cancelled. Throws what the user is to be told.
TByteCount Fetch(QWidget* owner, std::string_view url, const TPath& path, const TStatusReport& showStatus)
{
    if (Fetching)
        throw std::runtime_error(StillFetchingMessage);
    const QScopedValueRollback running(Fetching, true);
    const TWinsock winsock;
    const TCancelOnClose watcher(owner, winsock.Sockets());
    try {
        return HttpFetch(winsock.Sockets(), url, path, showStatus);
    } catch (const std::runtime_error&) {
        if (winsock.Sockets().State() == TSocketsState::Cancelled)
            return 0;
        showStatus({});
        throw;
    }
}

} // namespace

TByteCount HttpGetUrl(QWidget* owner, std::string_view url, const TPath& path,
                      const TStatusReport& showStatus)
{
    const QPointer<QWidget> livingOwner(owner);
    TByteCount size = 0;
    RunGuarded(owner, [&] { size = Fetch(owner, url, path, showStatus); });
    if (owner && !livingOwner)
        throw TOwnerClosed();
    return size;
}

bool IsFetchingUrl()
{
    return Fetching;
}
