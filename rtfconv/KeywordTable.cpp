/*
 * Finds the row of a control word by way of a hash table with open addressing, which is filled
 * from a fixed list of rows when the library is loaded and only read after that. Filling and
 * lookup both go through SlotOf, so they agree on where a word sits. The row that comes back tells
 * the caller which kind of action the word has, and the meaning of its idx depends on that kind.
 */
#include "rtfconv/KeywordTable.h"

#include "rtfconv/PropertyTable.h"

namespace {

constexpr bool Always = true;

// Columns left out are 0 or false, so \b alone stores 1, \b0 stores 0, and \li alone stores 0. The
// order of the rows has no effect on lookup. A word should stand here once: a second row for it
// would land in the same slot and replace the first.
constexpr SYM rgsymRtf[] = {
    // The frame of the page
    {"rtf", kwdProp, ipropRTF, 1},
    {"info", kwdProp, ipropHead, 1},
    {"title", kwdProp, ipropTitle, 1},

    // Character formatting
    {"b", kwdProp, ipropBold, 1},
    {"i", kwdProp, ipropItalic, 1},
    {"u", kwdProp, ipropUnderline, 1},
    {"ul", kwdProp, ipropUnderline, 1},
    {"ulnone", kwdProp, ipropUnderline, 0, Always},
    {"plain", kwdProp, ipropPlain, 0, Always},

    // Paragraphs, lists and tables
    {"pard", kwdProp, ipropPard, 0, Always},
    {"li", kwdProp, ipropLeftInd},
    {"ri", kwdProp, ipropRightInd},
    {"fi", kwdProp, ipropFirstInd},
    {"par", kwdSpec, ipfnPar},
    {"qc", kwdSpec, ipfnQc},
    {"qr", kwdSpec, ipfnQr},
    {"pn", kwdSpec, ipfnPn},
    {"pnlvlblt", kwdSpec, ipfnPnLvlBlt},
    {"pnlvlbody", kwdSpec, ipfnPnLvlBody},
    {"pndec", kwdSpec, ipfnPnNumbered},
    {"pnucrm", kwdSpec, ipfnPnNumbered},
    {"pnlcrm", kwdSpec, ipfnPnNumbered},
    {"pnucltr", kwdSpec, ipfnPnNumbered},
    {"pnlcltr", kwdSpec, ipfnPnNumbered},
    {"pncard", kwdSpec, ipfnPnNumbered},
    {"pnord", kwdSpec, ipfnPnNumbered},
    {"pnordt", kwdSpec, ipfnPnNumbered},
    {"trowd", kwdSpec, ipfnTRowd},
    {"intbl", kwdSpec, ipfnInTbl},
    {"cell", kwdSpec, ipfnCell},
    {"row", kwdSpec, ipfnRow},

    // Sections and page layout
    {"cols", kwdProp, ipropCols, 1},
    {"sbknone", kwdProp, ipropSbk, sbkNon, Always},
    {"sbkcol", kwdProp, ipropSbk, sbkCol, Always},
    {"sbkeven", kwdProp, ipropSbk, sbkEvn, Always},
    {"sbkodd", kwdProp, ipropSbk, sbkOdd, Always},
    {"sbkpage", kwdProp, ipropSbk, sbkPg, Always},
    {"pgnx", kwdProp, ipropPgnX},
    {"pgny", kwdProp, ipropPgnY},
    {"pgndec", kwdProp, ipropPgnFormat, pgDec, Always},
    {"pgnucrm", kwdProp, ipropPgnFormat, pgURom, Always},
    {"pgnlcrm", kwdProp, ipropPgnFormat, pgLRom, Always},
    {"pgnucltr", kwdProp, ipropPgnFormat, pgULtr, Always},
    {"pgnlcltr", kwdProp, ipropPgnFormat, pgLLtr, Always},
    {"paperw", kwdProp, ipropXaPage, 12240},
    {"paperh", kwdProp, ipropYaPage, 15480},
    {"margl", kwdProp, ipropXaLeft, 1800},
    {"margr", kwdProp, ipropXaRight, 1800},
    {"margt", kwdProp, ipropYaTop, 1440},
    {"margb", kwdProp, ipropYaBottom, 1440},
    {"pgnstart", kwdProp, ipropPgnStart, 1, Always},
    {"facingp", kwdProp, ipropFacingp, 1, Always},
    {"landscape", kwdProp, ipropLandscape, 1, Always},

    // Characters. The breaks are among them so that the words on either side stay apart.
    {"\n", kwdChar, '\n'},
    {"\r", kwdChar, '\n'},
    {"line", kwdChar, '\n'},
    {"column", kwdChar, '\n'},
    {"sect", kwdChar, '\n'},
    {"page", kwdChar, '\n'},
    {"nestcell", kwdChar, '\n'},
    {"tab", kwdChar, '\t'},
    {"emspace", kwdChar, ' '},
    {"enspace", kwdChar, ' '},
    {"qmspace", kwdChar, ' '},
    {"bullet", kwdChar, 149},
    {"ldblquote", kwdChar, '"'},
    {"rdblquote", kwdChar, '"'},
    {"lquote", kwdChar, '\''},
    {"rquote", kwdChar, '\''},
    {"endash", kwdChar, 150},
    {"emdash", kwdChar, 151},
    {"~", kwdChar, 160},
    {"_", kwdChar, '-'},
    {"{", kwdChar, '{'},
    {"}", kwdChar, '}'},
    {"\\", kwdChar, '\\'},

    // How the input goes on
    {"bin", kwdSpec, ipfnBin},
    {"'", kwdSpec, ipfnHex},
    {"*", kwdSpec, ipfnSkipDest},

    // Known only so that {\*\fldrslt ...}, the visible text of a link, is not skipped
    {"fldrslt", kwdNone},

    // Text that is not part of the body
    {"pntext", kwdDest, idestIgnore},
    {"pntxta", kwdDest, idestIgnore},
    {"pntxtb", kwdDest, idestIgnore},
    {"colortbl", kwdDest, idestIgnore},
    {"comment", kwdDest, idestIgnore},
    {"fonttbl", kwdDest, idestIgnore},
    {"footer", kwdDest, idestIgnore},
    {"footerf", kwdDest, idestIgnore},
    {"footerl", kwdDest, idestIgnore},
    {"footerr", kwdDest, idestIgnore},
    {"footnote", kwdDest, idestIgnore},
    {"header", kwdDest, idestIgnore},
    {"headerf", kwdDest, idestIgnore},
    {"headerl", kwdDest, idestIgnore},
    {"headerr", kwdDest, idestIgnore},
    {"keywords", kwdDest, idestIgnore},
    {"stylesheet", kwdDest, idestIgnore},

    // Data
    {"author", kwdDest, idestSkip},
    {"buptim", kwdDest, idestSkip},
    {"creatim", kwdDest, idestSkip},
    {"doccomm", kwdDest, idestSkip},
    {"ftncn", kwdDest, idestSkip},
    {"ftnsep", kwdDest, idestSkip},
    {"ftnsepc", kwdDest, idestSkip},
    {"operator", kwdDest, idestSkip},
    {"pict", kwdDest, idestSkip},
    {"printim", kwdDest, idestSkip},
    {"private1", kwdDest, idestSkip},
    {"revtim", kwdDest, idestSkip},
    {"rxe", kwdDest, idestSkip},
    {"subject", kwdDest, idestSkip},
    {"tc", kwdDest, idestSkip},
    {"txe", kwdDest, idestSkip},
    {"xe", kwdDest, idestSkip},
};

constexpr size_t isymMax = std::size(rgsymRtf);

// Most words of a real file are unknown. In a sparse hash table they meet an empty slot at once.
constexpr size_t SlotCount = 1024;
// The search in SlotOf ends for an unknown word only at an empty slot, so the table must never
// fill up. This bound allows at most 255 rows; beyond that, raise SlotCount.
static_assert(isymMax < SlotCount / 4);
using TSlots = std::array<const SYM*, SlotCount>;

/// The slot that holds the keyword, or else the empty one where it belongs.
size_t SlotOf(const TSlots& slots, std::string_view szKeyword)
{
    size_t hash = 0;
    // For "li" this gives 108 * 31 + 105 = 3453, and so slot 3453 % 1024 = 381. A long word may
    // overflow, which for an unsigned type just wraps around. The cast keeps a byte above 127 from
    // counting as negative where char is signed.
    for (const char letter : szKeyword)
        hash = hash * 31 + static_cast<unsigned char>(letter);
    size_t slot = hash % SlotCount;
    // Different words can share a slot number, so the words themselves are compared, and a slot
    // taken by another word sends the search on to the next one, from 1023 back to 0. No row is
    // ever removed, so the first empty slot proves that the word is not in the table.
    while (slots[slot] && slots[slot]->szKeyword != szKeyword)
        slot = (slot + 1) % SlotCount;
    return slot;
}

// Built in a lambda so that the finished table can be const. The slots point into rgsymRtf, which
// lives as long as the program, so a caller may keep the row it gets.
const TSlots Slots = [] {
    TSlots slots{};
    for (const SYM& sym : rgsymRtf)
        slots[SlotOf(slots, sym.szKeyword)] = &sym;
    return slots;
}();

} // namespace

const SYM* FindKeyword(std::string_view szKeyword)
{
    // For an unknown word the slot is an empty one, and its null pointer is the answer.
    return Slots[SlotOf(Slots, szKeyword)];
}
