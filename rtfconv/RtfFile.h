#pragma once

#include "platform/base/Files.h"

/// The input, byte by byte. A file that cannot be opened or read simply ends, and Failed tells.
class TRtfFile {
public:
    static constexpr int End = -1;

    explicit TRtfFile(const TPath& path);

    /// The next byte, from 0 to 255, or End.
    int Peek() { return !FUnread.empty() || ReadBlock() ? static_cast<unsigned char>(FUnread[0]) : End; }

    int Take()
    {
        const int byte = Peek();
        if (byte != End)
            FUnread.remove_prefix(1);
        return byte;
    }

    bool TakeIf(char wanted) { return Peek() == wanted && Take() != End; }

    bool Failed() const { return !FReader; }

private:
    bool ReadBlock();

    std::optional<TFileReader> FReader;
    std::string_view FUnread;
};
