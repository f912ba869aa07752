/*
 * Turns file errors into an early end of the input; dropping the reader is what Failed reports.
 */
#include "rtfconv/RtfFile.h"

TRtfFile::TRtfFile(const TPath& path)
{
    try {
        FReader.emplace(path);
    } catch (const TFileError&) {
        FReader.reset();
    }
}

bool TRtfFile::ReadBlock()
{
    try {
        if (FReader)
            FUnread = FReader->Read();
    } catch (const TFileError&) {
        FReader.reset();
    }
    return !FUnread.empty();
}
