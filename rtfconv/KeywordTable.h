// The control words that the converter knows.
#pragma once

#include <string_view>

/// A keyword is a character, starts a destination, sets a property, has code of its own, or does nothing.
enum KWD { kwdChar, kwdDest, kwdProp, kwdSpec, kwdNone };

enum IDEST { idestPict, idestSkip, idestIgnore };

enum IPFN {
    ipfnBin,
    ipfnHex,
    ipfnSkipDest,
    ipfnPar,
    ipfnPn,
    ipfnPnLvlBlt,
    ipfnPnLvlBody,
    ipfnTRowd,
    ipfnInTbl,
    ipfnCell,
    ipfnQc,
    ipfnQr,
    ipfnRow,
    ipfnPnNumbered
};

struct SYM {
    std::string_view szKeyword; ///< without its backslash
    KWD kwd;
    int idx = 0;            ///< by `kwd`: a character code, an IDEST, an IPROP or an IPFN
    int dflt = 0;           ///< stands in for a missing parameter
    bool fPassDflt = false; ///< `dflt` also replaces a parameter that is there
};

/// Letter case counts. Null for an unknown word.
const SYM* FindKeyword(std::string_view szKeyword);
