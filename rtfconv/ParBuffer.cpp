#include "rtfconv/ParBuffer.h"

void TParBuffer::MoveTo(THtmlFile& file)
{
    for (std::string& piece : FPieces) {
        file.Pending() += piece;
        // Freed as it goes, so that the file's blocks take the place of the pieces.
        std::string().swap(piece);
    }
    FPieces.clear();
    file.Pending() += FTail;
    FTail.clear();
}

void TParBuffer::StartPiece()
{
    FPieces.push_back(std::move(FTail));
    FTail = std::string();
    FTail.reserve(PieceSize + Slack);
}
