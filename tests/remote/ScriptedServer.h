// Servers on the loopback address that behave as badly as a test needs. Each serves one client, on a thread
// of its own, and must outlive that client.
#pragma once

#include "platform/base/Files.h"
#include "platform/base/Text.h"

#include <functional>
#include <map>
#include <mutex>
#include <thread>

/// The server's end of a connection.
class TPeer {
public:
    explicit TPeer(TFileHandle socket) : FSocket(std::move(socket)) {}
    /// Connects to a port of 127.0.0.1 from another loopback address, or the same.
    static TPeer Call(std::uint16_t port, const char* from = "127.0.0.1");

    /// False once the client has gone.
    bool Send(std::string_view bytes) const;
    void SendForever(std::string_view bytes) const;
    /// With its line end. Empty once the client has gone.
    std::string ReadLine() const;
    std::string ReadToEnd() const;
    void Close() { FSocket.Close(); }
    void Reset();

private:
    TFileHandle FSocket;
};

class TListener {
public:
    /// By default on a free port.
    explicit TListener(std::uint16_t port = 0);

    std::uint16_t Port() const;
    TPeer Accept() const;
    /// Ends a wait for a client that never came.
    void Stop() const;

private:
    TFileHandle FSocket;
};

class TScriptedServer {
public:
    explicit TScriptedServer(std::function<void(TPeer&)> script, std::uint16_t port = 0);
    ~TScriptedServer() { Finish(); }

    std::uint16_t Port() const { return FListener.Port(); }
    /// Waits for the script's end.
    void Finish();

private:
    TListener FListener;
    std::thread FThread;
};

struct TFtpSession {
    TPeer& control;
    std::optional<TListener> passive;
    std::uint16_t activePort = 0;

    void Reply(std::string_view line) const { control.Send(std::string(line) + "\r\n"); }
    /// Replies, and opens the data connection that the client has prepared.
    TPeer OpenData(std::string_view reply = "150 Here it comes") const;
};

using TAnswer = std::function<void(TFtpSession&)>;
/// By the command's first word; the greeting is under the empty one.
using TAnswers = std::map<std::string, TAnswer>;

TAnswer Replies(std::string reply);
TAnswer Sends(std::string data, std::string lastReply = "226 Done");
inline void StaysSilent(TFtpSession&) {}

/// Lets anyone in, and refuses every listing and transfer, unless the given answers say otherwise.
class TScriptedFtpServer {
public:
    explicit TScriptedFtpServer(TAnswers answers, std::uint16_t port = 0);

    std::uint16_t Port() const { return FServer.Port(); }
    void Finish() { FServer.Finish(); }
    /// The commands received since the last call. Of PORT only the word is kept.
    TStrings TakeCommands();

private:
    void Serve(TPeer& control, TAnswers answers);

    std::mutex FLock;
    TStrings FCommands;
    TScriptedServer FServer;
};
