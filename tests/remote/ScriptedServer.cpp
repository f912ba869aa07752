/*
 * Plays the server's side of a connection with blocking POSIX sockets, so that a test can dictate
 * each reply. A TScriptedServer listens as soon as it is constructed, and its thread accepts one
 * client and runs the script on it. The FTP server is such a script: Serve reads a command,
 * records it and calls the answer filed under its first word. The recorded commands are shared
 * with the test's thread and guarded by FLock.
 */
#include "tests/remote/ScriptedServer.h"

#include <arpa/inet.h>
#include <sys/socket.h>

namespace {

sockaddr_in Address(const char* host, std::uint16_t port)
{
    return {AF_INET, htons(port), {inet_addr(host)}};
}

TFileHandle BoundSocket(const sockaddr_in& address)
{
    TFileHandle handle(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    const int on = 1;
    // Has to come before bind, or a fixed port could be refused while connections of an earlier
    // test are still in TIME_WAIT.
    setsockopt(handle.Descriptor(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    if (bind(handle.Descriptor(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        throw std::runtime_error("The scripted server's port is not free");
    return handle;
}

void AnswerPasv(TFtpSession& session)
{
    // Replaces the listener of an earlier PASV. The port goes out as two numbers: 50000 becomes
    // 195,80, since 195 * 256 + 80 = 50000.
    const int port = session.passive.emplace().Port();
    // An address that leads nowhere, as a server behind a router would give.
    session.Reply("227 Passive (127,9,9,9," + std::to_string(port / 256) + "," + std::to_string(port % 256) +
                  ")");
}

} // namespace

TPeer TPeer::Call(std::uint16_t port, const char* from)
{
    // Bound before it connects, so that the client sees the call come from the chosen address.
    TFileHandle handle = BoundSocket(Address(from, 0));
    const sockaddr_in client = Address("127.0.0.1", port);
    const bool connected =
        connect(handle.Descriptor(), reinterpret_cast<const sockaddr*>(&client), sizeof client) == 0;
    return TPeer(connected ? std::move(handle) : TFileHandle());
}

bool TPeer::Send(std::string_view bytes) const
{
    // Without MSG_NOSIGNAL, a client that has gone would end the whole test program with SIGPIPE.
    return send(FSocket.Descriptor(), bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes);
}

void TPeer::SendForever(std::string_view bytes) const
{
    while (Send(bytes)) {
    }
}

std::string TPeer::ReadLine() const
{
    std::string line;
    // Reads single bytes because there is no buffer to keep what follows the line.
    for (char c = 0; c != '\n' && recv(FSocket.Descriptor(), &c, 1, 0) == 1;)
        line += c;
    return line;
}

std::string TPeer::ReadToEnd() const
{
    std::string bytes;
    char block[4096];
    for (ssize_t count; (count = recv(FSocket.Descriptor(), block, sizeof block, 0)) > 0;)
        bytes.append(block, count);
    return bytes;
}

void TPeer::Reset()
{
    // Lingering for zero seconds makes the close send a reset instead of an orderly end.
    const linger noTime{1, 0};
    setsockopt(FSocket.Descriptor(), SOL_SOCKET, SO_LINGER, &noTime, sizeof noTime);
    Close();
}

TListener::TListener(std::uint16_t port) : FSocket(BoundSocket(Address("127.0.0.1", port)))
{
    listen(FSocket.Descriptor(), 1);
}

std::uint16_t TListener::Port() const
{
    sockaddr_in address{};
    socklen_t size = sizeof address;
    getsockname(FSocket.Descriptor(), reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin_port);
}

TPeer TListener::Accept() const
{
    return TPeer(TFileHandle(accept(FSocket.Descriptor(), nullptr, nullptr)));
}

void TListener::Stop() const
{
    // On Linux this wakes a thread that is blocked in accept.
    shutdown(FSocket.Descriptor(), SHUT_RDWR);
}

TScriptedServer::TScriptedServer(std::function<void(TPeer&)> script, std::uint16_t port)
    : FListener(port), FThread([this, script = std::move(script)] {
          TPeer client = FListener.Accept();
          script(client);
      })
{
}

void TScriptedServer::Finish()
{
    FListener.Stop();
    // The destructor calls this again after an explicit Finish, when there is nothing left to
    // join.
    if (FThread.joinable())
        FThread.join();
}

TPeer TFtpSession::OpenData(std::string_view reply) const
{
    // The reply goes first, as a client may wait for it before it turns to the data connection.
    Reply(reply);
    return passive ? passive->Accept() : TPeer::Call(activePort);
}

TAnswer Replies(std::string reply)
{
    return [=](TFtpSession& session) { session.Reply(reply); };
}

TAnswer Sends(std::string data, std::string lastReply)
{
    return [=](TFtpSession& session) {
        // The data connection is a temporary that is gone before the last reply is sent.
        session.OpenData().Send(data);
        session.Reply(lastReply);
    };
}

TScriptedFtpServer::TScriptedFtpServer(TAnswers answers, std::uint16_t port)
    : FServer([this, answers = std::move(answers)](TPeer& control) { Serve(control, answers); }, port)
{
}

TStrings TScriptedFtpServer::TakeCommands()
{
    const std::lock_guard locked(FLock);
    return std::exchange(FCommands, {});
}

void TScriptedFtpServer::Serve(TPeer& control, TAnswers answers)
{
    // An insert leaves existing keys alone, so the answers of the test win over these.
    answers.insert({{"", Replies("220 Hello")},
                    {"USER", Replies("331 Password, please")},
                    {"PASS", Replies("230 Welcome")},
                    {"TYPE", Replies("200 Very well")},
                    {"PORT", Replies("200 Very well")},
                    {"PASV", AnswerPasv},
                    {"CWD", Replies("250 Very well")},
                    {"PWD", Replies("257 \"/web\" is where you are")},
                    {"QUIT", Replies("221 Goodbye")}});
    TFtpSession session{control};
    answers[""](session);
    for (std::string line; (line = control.ReadLine()).ends_with("\r\n");) {
        line.resize(line.size() - 2);
        // "PORT 127,0,0,1,195,80" gives 50000. Dropping the passive listener makes OpenData call
        // that port.
        if (int high, low; std::sscanf(line.c_str(), "PORT 127,0,0,1,%d,%d", &high, &low) == 2) {
            session.passive.reset();
            session.activePort = high * 256 + low;
            line = "PORT";
        }
        {
            // Released before the answer runs, which may block for long.
            const std::lock_guard locked(FLock);
            FCommands.push_back(line);
        }
        answers.try_emplace(line.substr(0, line.find(' ')), Replies("550 No")).first->second(session);
    }
}
