// Sending and receiving lines of text.
#pragma once

#include "platform/sockets/Sockets.h"

#include <string>

/// False for a command that is too long, or holds a CR, LF or NUL: the server would take part of it for a
/// further command.
bool IsSendable(std::string_view command);

/// Sends the command and its line end. False on failure; one that is not sendable is not sent at all.
bool FtpSendCommand(TSocket& socket, std::string_view command, TTimeout timeout);

/// When a wait has to end at the latest.
using TDeadline = std::optional<std::chrono::steady_clock::time_point>;

/// Why a line reader gave up.
enum class TLineFailure {
    None,
    Broken,  ///< the connection broke, or a wait was ended: by the reader's time-out, or from outside
    Late,    ///< the deadline passed before the line was whole
    TooLong, ///< a line was longer than the reader takes, and such lines fail
};

/// What a line reader does with a line that is longer than it takes.
enum class TLongLines {
    Fail,
    Skip, ///< reads it to its end, keeps none of it, and goes on with the next
};

class TLineReader {
public:
    static constexpr size_t LongestLine = 64 * 1024;

    /// The socket must outlive the reader, and be read by nobody else.
    TLineReader(TSocket& socket, TTimeout timeout, TLongLines longLines = TLongLines::Fail)
        : FSocket(socket), FTimeout(timeout), FLongLines(longLines)
    {
    }

    /// The next line without its LF or CR LF; the last one needs neither. Nothing after the last line, and
    /// on failure: when the line is longer than `longest` and such lines fail, or the deadline passes before
    /// it is whole.
    std::optional<std::string> FtpReadLine(size_t longest = LongestLine, TDeadline deadline = {});

    /// True when the connection broke, the wait was ended, a line was too long or came too late.
    bool Failed() const { return FFailure != TLineFailure::None; }
    TLineFailure Failure() const { return FFailure; }
    /// The lines that were too long, and skipped.
    size_t LinesLeftOut() const { return FLeftOut; }

private:
    TSocket& FSocket;
    TTimeout FTimeout;
    TLongLines FLongLines;
    std::string_view FUnread; ///< the rest of the block that the socket gave last
    TLineFailure FFailure = TLineFailure::None;
    size_t FLeftOut = 0;
};
