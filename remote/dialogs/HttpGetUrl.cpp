#include "remote/dialogs/HttpGetUrl.h"

#include "platform/desktop/Modal.h"
#include "platform/sockets/Winsock.h"
#include "remote/dialogs/FetchBox.h"

#include <QEvent>
#include <QPointer>
#include <QScopeGuard>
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
    // The owner may take the box with it.
    const QPointer<TFetchBox> box = new TFetchBox(owner, winsock.Sockets(), UrlHost(url));
    const QScopeGuard closeBox([&] { delete box; });
    const auto showProgress = [&](std::string_view text) {
        showStatus(text);
        if (box)
            box->ShowProgress(text);
    };
    try {
        return HttpFetch(winsock.Sockets(), url, path, showProgress);
    } catch (const TFetchCancelled&) {
        showStatus({});
        return 0;
    } catch (const std::runtime_error&) {
        showStatus({});
        if (winsock.Sockets().State() == TSocketsState::Cancelled)
            return 0;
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
