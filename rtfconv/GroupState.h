// What an RTF group inherits at its "{" and gives back at its "}". Distances are in twips.
#pragma once

/// Where text goes. Only rdsNorm is converted; the others differ in what they hold, data or side text.
enum RDS { rdsNorm, rdsSkip, rdsIgnore };

/// How bytes are read: as text, as the counted bytes of \bin, or as the two digits of \'.
enum RIS { risNorm, risBin, risHex };

/// Alignment: left, right, centred, justified.
enum JUST { justL, justR, justC, justF };

/// The break before a section.
enum SBK { sbkNon, sbkCol, sbkEvn, sbkOdd, sbkPg };

/// The format of page numbers.
enum PGN { pgDec, pgURom, pgLRom, pgULtr, pgLLtr };

/// Character properties.
struct CHP {
    bool fBold = false;
    bool fUnderline = false;
    bool fItalic = false;

    bool operator==(const CHP&) const = default;
};

/// Paragraph properties.
struct PAP {
    int xaLeft = 0;
    int xaRight = 0;
    int xaFirst = 0;
    JUST just = justL;
};

/// Section properties.
struct SEP {
    int cCols = 0;
    SBK sbk = sbkNon;
    int xaPgn = 0;
    int yaPgn = 0;
    PGN pgnFormat = pgDec;
};

/// Document properties.
struct DOP {
    int xaPage = 0;
    int yaPage = 0;
    int xaLeft = 0;
    int yaTop = 0;
    int xaRight = 0;
    int yaBottom = 0;
    int pgnStart = 0;
    bool fFacingp = false;
    bool fLandscape = false;
};

/// Head properties: whether this is inside \info, \title and \rtf.
struct HEP {
    bool fHead = false;
    bool fTitle = false;
    bool fRTF = false;

    bool operator==(const HEP&) const = default;
};

/// Lists and tables are not in here: word processors start them in one group and go on in the next.
struct SAVE {
    CHP chp;
    PAP pap;
    SEP sep;
    DOP dop;
    HEP hep;
    RDS rds = rdsNorm;
    RIS ris = risNorm;
};
