#pragma once

#include "rtfconv/HtmlFile.h"

#include <vector>

/// The text of a list item or table cell, which waits for its end. It is kept in pieces of a fixed size, so
/// that a long one needs no more than its own size: neither growing it nor writing it copies it whole.
class TParBuffer {
public:
    /// The end of the text, for the caller to append a little to at once.
    std::string& Tail()
    {
        if (FTail.size() >= PieceSize)
            StartPiece();
        return FTail;
    }

    bool Empty() const { return FPieces.empty() && FTail.empty(); }

    /// Writes the text and empties the buffer.
    void MoveTo(THtmlFile& file);

private:
    static constexpr size_t PieceSize = 64 * 1024;
    /// Room for what a caller appends after one call of Tail, so that a full piece never grows.
    static constexpr size_t Slack = 256;

    void StartPiece();

    std::vector<std::string> FPieces;
    std::string FTail;
};
