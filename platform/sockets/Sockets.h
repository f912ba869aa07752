// TCP over IPv4, as the sockets module offers it. Winsock.h loads the module.
//
// Every call blocks, and the event loop keeps running meanwhile: any handler may run inside it, and any
// window may be closed. Nothing here throws.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

/// In host byte order.
struct TEndpoint {
    std::uint32_t address = 0;
    std::uint16_t port = 0;
};

/// The longest that one wait may last.
using TTimeout = std::optional<std::chrono::milliseconds>;
inline constexpr TTimeout NoTimeout;

/// A connection or a listening socket. Destroying it closes it in good order.
class TSocket {
public:
    virtual ~TSocket() = default;

    /// The next bytes, valid until the next call; empty once the peer has closed in good order.
    /// Nothing when the connection broke or the wait was ended.
    virtual std::optional<std::string_view> Receive(TTimeout timeout) = 0;
    virtual bool Send(std::string_view bytes, TTimeout timeout) = 0;
    /// Tells the peer that nothing more will come. Receiving goes on.
    virtual bool CloseSendingSide() = 0;
    /// Makes the close a hard one: unsent bytes are dropped, and the peer sees the connection break.
    virtual void ResetOnClose() = 0;

    /// Of a listening socket: the next caller, or null.
    virtual std::unique_ptr<TSocket> Accept(TTimeout timeout) = 0;

    virtual TEndpoint Local() const = 0;
    virtual TEndpoint Peer() const = 0;
};

/// Does nothing for a socket that is closed already.
inline void CloseSocketHard(std::unique_ptr<TSocket>& socket)
{
    if (socket)
        socket->ResetOnClose();
    socket.reset();
}

enum class TSocketsState { Running, TimedOut, Cancelled };

/// The sockets of one job, which it must outlive. Once a wait has timed out or was cancelled, the job is
/// over: all later calls fail at once. Quitting the program cancels.
class TSockets {
public:
    virtual ~TSockets() = default;

    // These give null on failure.
    /// `host` is a name or a dotted address.
    virtual std::unique_ptr<TSocket> TcpConnect(std::string_view host, std::uint16_t port,
                                                TTimeout timeout) = 0;
    virtual std::unique_ptr<TSocket> Connect(TEndpoint peer, TTimeout timeout) = 0;
    /// Listens on a free port of one of this machine's addresses.
    virtual std::unique_ptr<TSocket> Listen(std::uint32_t address) = 0;

    /// Ends the call that is waiting, if any. Meant to be called by a handler that runs inside it.
    virtual void Cancel() = 0;
    virtual TSocketsState State() const = 0;
};

/// Raise this with every change to the classes above.
inline constexpr int SocketsVersion = 0x0102;

/// The module's one export. The caller owns the result. It is null when the module is of another version,
/// or the program has no event loop.
extern "C" TSockets* StartSockets(int version);
