#pragma once

#include "rtfconv/HtmlWriter.h"
#include "rtfconv/Kaplen.h"
#include "rtfconv/KeywordTable.h"
#include "rtfconv/PropertyTable.h"
#include "rtfconv/RtfFile.h"

#include <vector>

/// One conversion: reads the RTF in a single pass, keeps the state of its groups, and drives a THtmlWriter.
class TRtfReader {
public:
    TRtfReader(TRtfFile& input, THtmlFile& output) : fpIn(input), FHtml(output, FGroup) {}

    /// Reads to the end of the input or the first error in it. Throws TFileError when writing fails.
    TRtfResult ecRtfParse();

private:
    // The syntax, in RtfReader.cpp
    TRtfResult ecParseByte(int byte);
    TRtfResult ecParseHexDigit(int byte);
    void ecParseChar(int ch);
    TRtfResult ecPushRtfState();
    TRtfResult ecPopRtfState();
    TRtfResult ecParseRtfKeyword();
    int ReadDigits();

    // The meaning, in KeywordActions.cpp
    TRtfResult ecTranslateKeyword(std::string_view szKeyword, std::optional<int> param);
    TRtfResult ecApplyPropChange(IPROP iprop, int val);
    TRtfResult ecParseSpecialProperty(IPROP iprop);
    TRtfResult ecParseSpecialKeyword(IPFN ipfn);
    void ecChangeDest(IDEST idest);
    void ecEndGroupAction(const SAVE& ended);

    TRtfFile& fpIn;
    SAVE FGroup;             ///< the innermost open group
    std::vector<SAVE> psave; ///< those around it, outermost first
    THtmlWriter FHtml;

    bool fSkipDestIfUnk = false; ///< after \*: an unknown word starts a destination to be skipped
    int lParam = 0;              ///< of the last control word that had a parameter
    int cbBin = 0;               ///< bytes of \bin still to come
    std::optional<int> FFirstHexDigit;
};
