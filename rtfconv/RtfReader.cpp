#include "rtfconv/RtfReader.h"

#include "platform/base/Text.h"

#include <algorithm>
#include <climits>

using enum TRtfResult;

namespace {

/// Longer than every known keyword, so a word that is cut to this length is still unknown.
constexpr size_t LongestKeyword = 29;

/// A "{" costs a hundred times its size. Without a bound a file of them could get the whole program killed
/// before any allocation fails.
constexpr size_t MostOpenGroups = 1 << 20;

constexpr std::string_view HexDigits = "0123456789abcdef";

bool IsLetter(int byte)
{
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z');
}

bool IsDigit(int byte)
{
    return byte >= '0' && byte <= '9';
}

} // namespace

TRtfResult TRtfReader::ecRtfParse()
{
    for (int byte = fpIn.Take(); byte != TRtfFile::End; byte = fpIn.Take()) {
        if (const TRtfResult result = ecParseByte(byte); result != Converted)
            return result;
    }
    if (!psave.empty())
        return UnclosedGroup;
    // Text outside any \rtf group is converted too, and may still be waiting in an item or a cell. The end
    // of the input ends the outermost group, which may hold a frame.
    FHtml.CloseAll(FGroup.pap.just);
    FHtml.ecxEndGroupHep(FGroup.hep, {});
    return Converted;
}

TRtfResult TRtfReader::ecParseByte(int byte)
{
    if (FGroup.ris == risBin) {
        if (--cbBin <= 0)
            FGroup.ris = risNorm;
        ecParseChar(byte);
        return Converted;
    }

    switch (byte) {
    case '{': return ecPushRtfState();
    case '}': return ecPopRtfState();
    case '\\': return ecParseRtfKeyword();
    case '\r':
    case '\n': return Converted;
    }
    if (FGroup.ris == risHex)
        return ecParseHexDigit(byte);
    if (FGroup.ris != risNorm)
        return BadInputState;
    ecParseChar(byte);
    return Converted;
}

TRtfResult TRtfReader::ecParseHexDigit(int byte)
{
    const size_t place = HexDigits.find(LowerCaseChar(static_cast<char>(byte)));
    if (place == HexDigits.npos)
        return BadHexDigit;

    const int digit = static_cast<int>(place);
    if (FFirstHexDigit) {
        ecParseChar(*FFirstHexDigit * 16 + digit);
        FFirstHexDigit.reset();
        FGroup.ris = risNorm;
    } else {
        FFirstHexDigit = digit;
    }
    return Converted;
}

void TRtfReader::ecParseChar(int ch)
{
    // Some word processors pad the file with zero bytes.
    if (FGroup.rds == rdsNorm && ch != 0)
        FHtml.ecPrintChar(ch);
}

TRtfResult TRtfReader::ecPushRtfState()
{
    if (psave.size() == MostOpenGroups)
        return OutOfMemory;
    psave.push_back(FGroup);
    FGroup.ris = risNorm;
    return Converted;
}

TRtfResult TRtfReader::ecPopRtfState()
{
    if (psave.empty())
        return UnmatchedBrace;
    const SAVE ended = std::exchange(FGroup, psave.back());
    psave.pop_back();
    ecEndGroupAction(ended);
    return Converted;
}

TRtfResult TRtfReader::ecParseRtfKeyword()
{
    const int first = fpIn.Take();
    if (first == TRtfFile::End)
        return UnfinishedKeyword;

    char keyword[LongestKeyword] = {static_cast<char>(first)};
    size_t length = 1;
    std::optional<int> param;
    if (IsLetter(first)) {
        while (IsLetter(fpIn.Peek())) {
            const int letter = fpIn.Take();
            if (length < LongestKeyword)
                keyword[length++] = static_cast<char>(letter);
        }
        const bool negative = fpIn.TakeIf('-');
        if (negative && fpIn.Peek() == TRtfFile::End)
            return UnfinishedKeyword;
        if (IsDigit(fpIn.Peek()))
            param = lParam = negative ? -ReadDigits() : ReadDigits();
        fpIn.TakeIf(' ');
    }
    return ecTranslateKeyword({keyword, length}, param);
}

/// A number that is too large counts as the largest there is.
int TRtfReader::ReadDigits()
{
    long long number = 0;
    while (IsDigit(fpIn.Peek()))
        number = std::min<long long>(number * 10 + (fpIn.Take() - '0'), INT_MAX);
    return static_cast<int>(number);
}
