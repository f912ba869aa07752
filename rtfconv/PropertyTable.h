// The properties that control words set, and where each of them is kept.
#pragma once

#include "rtfconv/GroupState.h"

#include <array>

enum IPROP {
    ipropBold,
    ipropItalic,
    ipropUnderline,
    ipropLeftInd,
    ipropRightInd,
    ipropFirstInd,
    ipropCols,
    ipropPgnX,
    ipropPgnY,
    ipropXaPage,
    ipropYaPage,
    ipropXaLeft,
    ipropXaRight,
    ipropYaTop,
    ipropYaBottom,
    ipropPgnStart,
    ipropSbk,
    ipropPgnFormat,
    ipropFacingp,
    ipropLandscape,
    ipropJust,
    ipropPard,
    ipropPlain,
    ipropSectd,
    ipropHead,
    ipropTitle,
    ipropRTF,
    ipropMax
};

/// A property resets its whole record, or is a flag or a choice, or is a number.
enum ACTN { actnSpec, actnByte, actnWord };

enum PROPTYPE { propChp, propPap, propSep, propDop, propHep };

struct PROP {
    ACTN actn;
    PROPTYPE prop;
    void (*store)(SAVE& group, int val); ///< none for actnSpec
};

/// Indexed by IPROP.
extern const std::array<PROP, ipropMax> rgprop;
