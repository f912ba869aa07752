// The control connection.

#include "remote/protocol/FtpClient.h"

#include "platform/base/CodePage.h"

namespace {

constexpr size_t LongestStatusText = 255;

std::string WithoutSecret(std::string text, std::string_view secret)
{
    constexpr std::string_view mask = "***";
    for (size_t at = 0; !secret.empty() && (at = text.find(secret, at)) != std::string::npos;
         at += mask.size())
        text.replace(at, secret.size(), mask);
    return text;
}

} // namespace

TFtpClient::TFtpClient(TSockets& sockets, TTimeout timeout, TTimeout replyTime)
    : FSockets(sockets), FTimeout(timeout), FReplyTime(replyTime)
{
}

bool TFtpClient::Connect(std::string_view host, std::uint16_t port)
{
    FControl = FSockets.TcpConnect(host, port, NoTimeout);
    if (FControl)
        FReplyLines.emplace(*FControl, FTimeout);
    return FControl != nullptr;
}

bool TFtpClient::FtpLogin(std::string_view user, std::string_view password)
{
    Report("Logging in: " + std::string(user));
    if (ReadReply() != 220)
        return false;
    Report();
    const int code = Command("USER " + std::string(user));
    return code == 230 || (code == 331 && Command("PASS " + std::string(password), password) == 230);
}

bool TFtpClient::FtpQuit()
{
    const bool agreed = Command("QUIT") == 221;
    Report();
    CloseSocketHard(FControl);
    return agreed;
}

void TFtpClient::Leave()
{
    if (FControl)
        FtpSendCommand(*FControl, "QUIT", FTimeout);
    FControl.reset();
}

int TFtpClient::Command(std::string_view command, std::string_view secret)
{
    FReplyCode = 0;
    if (!IsSendable(command)) {
        FStatusText = "The command is too long or holds a line break.";
        return 0;
    }
    // Even when this fails, a server that has hung up may have left its reason behind.
    if (FControl)
        FtpSendCommand(*FControl, command, FTimeout);
    return ReadReply(secret);
}

int TFtpClient::ReadReply(std::string_view secret)
{
    const std::optional<TReply> reply =
        FControl && !IsAborted() ? FtpReadReply(*FReplyLines, {.time = FReplyTime}) : std::nullopt;
    if (reply) {
        FStatusText = FirstCharacters(WithoutSecret(reply->text, secret), LongestStatusText);
    } else {
        // The user knows why when it was the abort.
        if (FSockets.State() != TSocketsState::Cancelled)
            FStatusText = "The server gave no complete reply.";
        FtpAbort();
    }
    FReplyCode = reply ? reply->code : 0;
    return FReplyCode;
}

void TFtpClient::Report(std::string text, TFtpReport kind)
{
    FStatusText = std::move(text);
    Report(kind);
}
