#pragma once

#include "platform/sockets/Sockets.h"

#include <QEventLoop>
#include <QHostInfo>
#include <QSocketNotifier>

#include <functional>

/// Does all the waiting for the sockets of one job, in an event loop of its own.
class TWaiter : public QObject {
    Q_OBJECT

public:
    /// False when the wait was ended.
    bool WaitUntilReady(int socket, QSocketNotifier::Type direction, TTimeout timeout);

    /// Repeats a call on a non-blocking socket until it no longer would block. Gives the call's result, or -1
    /// when the wait was ended.
    ssize_t Complete(int socket, QSocketNotifier::Type direction, TTimeout timeout,
                     const std::function<ssize_t()>& call);

    QList<QHostAddress> LookUp(const QString& host, TTimeout timeout);

    void Cancel() { End(TSocketsState::Cancelled); }
    TSocketsState State() const { return FState; }

private slots:
    void LookedUp(const QHostInfo& answer);

private:
    bool WaitForWakeUp(TTimeout timeout);
    void WakeUp();
    void End(TSocketsState reason);

    QEventLoop FLoop;
    TSocketsState FState = TSocketsState::Running;
    bool FWokenUp = false;
    std::chrono::steady_clock::time_point FNextWait;
    QList<QHostAddress> FAddresses;
};
