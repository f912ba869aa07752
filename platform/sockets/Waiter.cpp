#include "platform/sockets/Waiter.h"

#include <QTimer>

#include <cerrno>

namespace {

/// A peer that is faster than we are never makes us wait, yet the windows need their turn, about as often as
/// they are drawn. Any more often only slows the transfer down.
constexpr std::chrono::milliseconds TimeBetweenWaits(10);

} // namespace

bool TWaiter::WaitUntilReady(int socket, QSocketNotifier::Type direction, TTimeout timeout)
{
    QSocketNotifier notifier(socket, direction);
    connect(&notifier, &QSocketNotifier::activated, [&] {
        notifier.setEnabled(false); // or it would spin for as long as a dialog opened during the wait is up
        WakeUp();
    });
    return WaitForWakeUp(timeout);
}

ssize_t TWaiter::Complete(int socket, QSocketNotifier::Type direction, TTimeout timeout,
                          const std::function<ssize_t()>& call)
{
    if (FState != TSocketsState::Running)
        return -1;
    for (bool wait = std::chrono::steady_clock::now() >= FNextWait;; wait = true) {
        if (wait && !WaitUntilReady(socket, direction, timeout))
            return -1;
        const ssize_t result = call();
        if (result >= 0 || (errno != EAGAIN && errno != EINTR))
            return result;
    }
}

QList<QHostAddress> TWaiter::LookUp(const QString& host, TTimeout timeout)
{
    // A slot by name, because Qt 6.4 leaks a lambda whose lookup is given up.
    const int lookup = QHostInfo::lookupHost(host, this, SLOT(LookedUp(QHostInfo)));
    if (WaitForWakeUp(timeout))
        return FAddresses;
    QHostInfo::abortHostLookup(lookup);
    return {};
}

void TWaiter::LookedUp(const QHostInfo& answer)
{
    FAddresses = answer.addresses();
    WakeUp();
}

bool TWaiter::WaitForWakeUp(TTimeout timeout)
{
    if (FState != TSocketsState::Running)
        return false;
    QTimer timer;
    timer.callOnTimeout([this] {
        if (!FWokenUp)
            End(TSocketsState::TimedOut);
    });
    if (timeout)
        timer.start(*timeout);

    FWokenUp = false;
    FNextWait = std::chrono::steady_clock::now() + TimeBetweenWaits;
    FLoop.exec();
    // When the program quits, Qt ends every event loop and starts no new one.
    if (!FWokenUp)
        End(TSocketsState::Cancelled);
    return FState == TSocketsState::Running;
}

void TWaiter::WakeUp()
{
    FWokenUp = true;
    FLoop.quit();
}

void TWaiter::End(TSocketsState reason)
{
    if (FState == TSocketsState::Running)
        FState = reason;
    FLoop.quit();
}
