/*
 * Runs one conversion and turns its outcome, exceptions included, into a number for the caller.
 */
#include "rtfconv/Kaplen.h"

#include "rtfconv/RtfReader.h"

namespace {

TRtfResult Parse(TRtfFile& input, THtmlFile& output)
{
    try {
        return TRtfReader(input, output).ecRtfParse();
    } catch (const std::bad_alloc&) {
        // The reader's memory is free again by now, so what it wrote can still be saved.
        return TRtfResult::OutOfMemory;
    }
}

TRtfResult Convert(const TPath& inputFile, const TPath& outputFile)
{
    TRtfFile input(inputFile);
    if (input.Failed())
        return TRtfResult::CannotRead;
    // Tested before the output object exists, so naming the input as output ends here.
    if (IsSameFile(inputFile, outputFile))
        return TRtfResult::CannotWrite;

    THtmlFile output(outputFile);
    const TRtfResult result = Parse(input, output);
    // To the parser a read error looks like the end of the input, so its result may even be
    // Converted. Asking again here keeps such a half from being committed.
    if (input.Failed())
        return TRtfResult::CannotRead;
    output.Commit();
    return result;
}

} // namespace

int RTFCONVERT(const char* inputFile, const char* outputFile)
{
    try {
        return static_cast<int>(Convert(inputFile ? inputFile : "", outputFile ? outputFile : ""));
    } catch (const std::bad_alloc&) {
        return static_cast<int>(TRtfResult::OutOfMemory);
    } catch (const std::exception&) {
        return static_cast<int>(TRtfResult::CannotWrite);
    }
}
