// The library KAPLEN: converts an RTF file into an HTML file.
#pragma once

/// The answers of RTFCONVERT.
enum class TRtfResult {
    Converted = 0,
    UnmatchedBrace = 1,    ///< a "}" with no open group
    OutOfMemory = 2,       ///< also for groups nested more than a million deep
    UnclosedGroup = 3,     ///< the input ends inside a group
    BadHexDigit = 4,       ///< in a \' escape
    BadTableRow = 5,       ///< a defect of the converter, not of the input
    BadInputState = 6,     ///< likewise
    UnfinishedKeyword = 7, ///< the input ends after a backslash, or after the minus sign of a parameter
    CannotRead = 8,
    CannotWrite = 9, ///< also when the output file is the input file
};

/// Answers a TRtfResult. The HTML has CR LF line ends.
///
/// After the answers 1 to 7 the output file holds what was converted up to the error; after 8 and 9 it is
/// as it was before. Calls share no state, and no exception leaves them.
extern "C" [[gnu::visibility("default")]] int RTFCONVERT(const char* inputFile, const char* outputFile);
