// What an FTP server says on the control connection.
#pragma once

#include "remote/protocol/Lines.h"

struct TReply {
    int code = 0;     ///< 0 for a line that does not open with three digits
    std::string text; ///< the last line, with its code
};

/// Reads one reply of any number of lines. Nothing when it does not arrive whole, or has no end.
std::optional<TReply> FtpReadReply(TLineReader& lines);

/// The port in the answer to PASV. Nothing unless that holds six numbers from 0 to 255 that name a port.
std::optional<std::uint16_t> PassivePort(std::string_view reply);

/// What stands between the first two quotation marks: the directory in the answer to PWD.
std::string QuotedText(std::string_view text);
