// The control connection.

#include "remote/protocol/FtpClient.h"

#include "platform/base/CodePage.h"

#include <cctype>

namespace {

constexpr size_t LongestStatusText = 255;

/// Bytes of UTF-8 sequences count as letters.
bool IsWordCharacter(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || static_cast<unsigned char>(c) >= 0x80;
}

/// Whether a word could go on across the place before `at`.
bool IsInsideWord(std::string_view text, size_t at)
{
    return at > 0 && at < text.size() && IsWordCharacter(text[at - 1]) && IsWordCharacter(text[at]);
}

/// Masks the secret where it stands as a word of its own, after the reply's code. Inside other words it is
/// left alone: a mask there would mangle the server's words, and show what the secret is by where it falls.
std::string WithoutSecret(std::string text, std::string_view secret)
{
    constexpr std::string_view mask = "***";
    constexpr size_t afterCode = 4; // and the blank or hyphen that follows it
    for (size_t at = afterCode; !secret.empty() && (at = text.find(secret, at)) != std::string::npos;) {
        if (IsInsideWord(text, at) || IsInsideWord(text, at + secret.size())) {
            ++at;
            continue;
        }
        text.replace(at, secret.size(), mask);
        at += mask.size();
    }
    return text;
}

} // namespace

TFtpClient::TFtpClient(TSockets& sockets, TTimeout timeout, TTimeout replyTime, TTimeout dataTime)
    : FSockets(sockets), FTimeout(timeout), FReplyTime(replyTime), FDataTime(dataTime)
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
    // A connection that was given up already holds why in the status text.
    const bool givenUp = !FControl || IsAborted();
    TNoReply why = TNoReply::Broken;
    const std::optional<TReply> reply =
        givenUp ? std::nullopt : FtpReadReply(*FReplyLines, {.time = FReplyTime}, &why);
    if (reply) {
        FStatusText = FirstCharacters(WithoutSecret(reply->text, secret), LongestStatusText);
    } else {
        // The user knows why when it was the abort.
        if (!givenUp && !FAbortedByUser)
            FStatusText = NoReplyText(why);
        FSockets.Cancel();
    }
    FReplyCode = reply ? reply->code : 0;
    return FReplyCode;
}

std::string TFtpClient::NoReplyText(TNoReply why) const
{
    const std::string longest = std::to_string(TReplyLimits{}.bytes / 1024) + " KB";
    switch (why) {
    case TNoReply::Closed: return "The server closed the connection.";
    case TNoReply::Broken: break;
    case TNoReply::Late:
        return "The server's reply went on for " + DurationText(FReplyTime) + " without an end.";
    case TNoReply::LineTooLong: return "The server sent a line longer than " + longest + ".";
    case TNoReply::TooLong: return "The server's reply went on for more than " + longest + ".";
    }
    return FSockets.State() == TSocketsState::TimedOut ? SilenceText(FTimeout)
                                                       : "The connection to the server broke off.";
}

void TFtpClient::Report(std::string text, TFtpReport kind)
{
    FStatusText = std::move(text);
    Report(kind);
}
