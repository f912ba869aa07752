// QtNetwork resolves the names, but the connections are the system's own sockets: QTcpSocket reports a reset
// as an orderly close, which would pass half a file off as the whole, and it cannot close one side alone.

#include "platform/base/Files.h"
#include "platform/sockets/Waiter.h"

#include <QCoreApplication>

#include <cerrno>
#include <netinet/in.h>
#include <sys/socket.h>

namespace {

constexpr size_t ReceiveBufferSize = 256 * 1024;
// TWaiter does the waiting, so no call may block in the system. Linux does not pass these flags on
// to accepted sockets, which is why Accept gives them again.
constexpr int SocketFlags = SOCK_NONBLOCK | SOCK_CLOEXEC;

/// Calls bind or connect.
int CallWithEndpoint(decltype(&connect) call, const TFileHandle& socket, TEndpoint endpoint)
{
    // The system wants network byte order, while TEndpoint keeps host order; ToEndpoint turns it
    // back.
    const sockaddr_in address{AF_INET, htons(endpoint.port), {htonl(endpoint.address)}};
    return call(socket.Descriptor(), reinterpret_cast<const sockaddr*>(&address), sizeof address);
}

TEndpoint ToEndpoint(const sockaddr_in& address)
{
    return {ntohl(address.sin_addr.s_addr), ntohs(address.sin_port)};
}

// One non-blocking socket, a connection or a listener. It keeps a reference to the waiter of the
// TSystemSockets that made it, so it must be destroyed before that object.
class TSystemSocket : public TSocket {
public:
    TSystemSocket(TWaiter& waiter, TFileHandle socket, TEndpoint peer = {})
        : FWaiter(waiter), FSocket(std::move(socket)), FPeer(peer)
    {
    }

    std::optional<std::string_view> Receive(TTimeout timeout) override
    {
        // Changes nothing after the first call. The same buffer is filled each time, so a new call
        // overwrites what an earlier view shows.
        FBuffer.resize(ReceiveBufferSize);
        const ssize_t count = FWaiter.Complete(Descriptor(), QSocketNotifier::Read, timeout, [this] {
            return recv(Descriptor(), FBuffer.data(), FBuffer.size(), 0);
        });
        // A reset gives -1 and so nothing, while an orderly close gives 0 and so an empty view.
        // The two must stay apart, or a broken transfer would look complete.
        if (count < 0)
            return std::nullopt;
        return std::string_view(FBuffer.data(), count);
    }

    bool Send(std::string_view bytes, TTimeout timeout) override
    {
        // The system may take less than it is offered: of 1000 bytes it may accept 600, and the
        // next round offers the other 400. The timeout holds for each wait, not for the whole
        // text. Empty text succeeds without a call.
        while (!bytes.empty()) {
            const ssize_t count = FWaiter.Complete(Descriptor(), QSocketNotifier::Write, timeout, [&] {
                // Without MSG_NOSIGNAL, sending on a connection that the peer has closed would
                // raise SIGPIPE, which by default ends the program.
                return send(Descriptor(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
            });
            if (count < 0)
                return false;
            bytes.remove_prefix(count);
        }
        return true;
    }

    bool CloseSendingSide() override { return shutdown(Descriptor(), SHUT_WR) == 0; }

    void ResetOnClose() override
    {
        // Only sets the option: the connection is reset when the descriptor is closed.
        const linger noTime{.l_onoff = 1, .l_linger = 0};
        setsockopt(Descriptor(), SOL_SOCKET, SO_LINGER, &noTime, sizeof noTime);
    }

    std::unique_ptr<TSocket> Accept(TTimeout timeout) override
    {
        sockaddr_in peer{};
        socklen_t size = sizeof peer;
        const ssize_t caller = FWaiter.Complete(Descriptor(), QSocketNotifier::Read, timeout, [&] {
            return accept4(Descriptor(), reinterpret_cast<sockaddr*>(&peer), &size, SocketFlags);
        });
        if (caller < 0)
            return nullptr;
        return std::make_unique<TSystemSocket>(FWaiter, TFileHandle(static_cast<int>(caller)),
                                               ToEndpoint(peer));
    }

    TEndpoint Local() const override
    {
        // Zeroed first, so that a failed getsockname gives address 0 and port 0.
        sockaddr_in address{};
        socklen_t size = sizeof address;
        getsockname(Descriptor(), reinterpret_cast<sockaddr*>(&address), &size);
        return ToEndpoint(address);
    }

    TEndpoint Peer() const override { return FPeer; }

private:
    int Descriptor() const { return FSocket.Descriptor(); }

    TWaiter& FWaiter;
    TFileHandle FSocket;
    // Stays zero for a listening socket, which has no peer.
    TEndpoint FPeer;
    std::string FBuffer;
};

// All sockets of the job share one waiter, so a timeout or Cancel during one socket's wait also
// ends the use of the others.
class TSystemSockets : public TSockets {
public:
    std::unique_ptr<TSocket> TcpConnect(std::string_view host, std::uint16_t port, TTimeout timeout) override
    {
        const QString name = QString::fromUtf8(host.data(), std::ssize(host));
        const QHostAddress dotted(name);
        // A dotted address needs no lookup. A lookup that was ended gives an empty list, and so
        // null.
        for (const QHostAddress& address : dotted.isNull() ? FWaiter.LookUp(name, timeout) : QList{dotted}) {
            // The first IPv4 address decides: its result is returned, whether or not the
            // connection succeeds.
            if (address.protocol() == QAbstractSocket::IPv4Protocol)
                return Connect({address.toIPv4Address(), port}, timeout);
        }
        return nullptr;
    }

    std::unique_ptr<TSocket> Connect(TEndpoint peer, TTimeout timeout) override
    {
        TFileHandle socket = NewSocket();
        // A non-blocking connect normally reports EINPROGRESS and goes on by itself; the socket
        // becomes writable when the attempt is over.
        if (!socket || (CallWithEndpoint(connect, socket, peer) != 0 && errno != EINPROGRESS) ||
            !FWaiter.WaitUntilReady(socket.Descriptor(), QSocketNotifier::Write, timeout))
            return nullptr;
        int error = 0;
        socklen_t size = sizeof error;
        // Writable does not mean connected: a refused connection ends the wait too, and only
        // SO_ERROR tells them apart.
        if (getsockopt(socket.Descriptor(), SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0)
            return nullptr;
        return std::make_unique<TSystemSocket>(FWaiter, std::move(socket), peer);
    }

    std::unique_ptr<TSocket> Listen(std::uint32_t address) override
    {
        TFileHandle socket = NewSocket();
        // The port is left at 0, which lets the system choose a free one; Local() then tells
        // which.
        if (!socket || CallWithEndpoint(bind, socket, {address}) != 0 || listen(socket.Descriptor(), 1) != 0)
            return nullptr;
        return std::make_unique<TSystemSocket>(FWaiter, std::move(socket));
    }

    void Cancel() override { FWaiter.Cancel(); }
    TSocketsState State() const override { return FWaiter.State(); }

private:
    TFileHandle NewSocket() const
    {
        // Once the job is over, -1 stands for a socket that could not be made, so Connect and
        // Listen give null.
        return TFileHandle(State() == TSocketsState::Running ? socket(AF_INET, SOCK_STREAM | SocketFlags, 0)
                                                             : -1);
    }

    TWaiter FWaiter;
};

} // namespace

TSockets* StartSockets(int version)
{
    // The version is compared before an object is handed out, because a caller built with other
    // virtual functions would call the wrong ones.
    return version == SocketsVersion && QCoreApplication::instance() ? new TSystemSockets : nullptr;
}
