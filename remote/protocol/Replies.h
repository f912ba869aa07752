// What an FTP server says on the control connection.
#pragma once

#include "remote/protocol/Lines.h"

struct TReply {
    int code = 0;     ///< the three digits that open its last line
    std::string text; ///< the last line, with its code
};

/// How much of a reply is taken before it is given up.
struct TReplyLimits {
    size_t bytes = 64 * 1024;
    TTimeout time = std::chrono::seconds(30); ///< in all, however often the server sends a little
};

/// Why no reply came.
enum class TNoReply {
    Closed,      ///< the server closed the connection
    Broken,      ///< the connection broke, or a wait for the next bytes was ended
    Late,        ///< the reply went on beyond the time limit
    LineTooLong, ///< its first line alone was longer than the limit
    TooLong,     ///< it went on beyond the limit
};

/// Reads one reply of any number of lines, and skips the lines without a code that come before it: those
/// belong to the reply before. Nothing when it does not arrive whole, or goes beyond the limits; then `why`
/// says which.
std::optional<TReply> FtpReadReply(TLineReader& lines, const TReplyLimits& limits = {},
                                   TNoReply* why = nullptr);

/// The port in the answer to PASV. Nothing unless that holds six numbers from 0 to 255 that name a port.
std::optional<std::uint16_t> PassivePort(std::string_view reply);

/// What stands between the first two quotation marks: the directory in the answer to PWD.
std::string QuotedText(std::string_view text);
