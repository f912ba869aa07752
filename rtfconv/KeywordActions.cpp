// What the control words, and the end of a group, do.
#include "rtfconv/RtfReader.h"

using enum TRtfResult;

TRtfResult TRtfReader::ecTranslateKeyword(std::string_view szKeyword, std::optional<int> param)
{
    // Outside the body only \bin matters, because its bytes may look like braces.
    if (FGroup.rds != rdsNorm && szKeyword != "bin")
        return Converted;

    // With a parameter \u is a Unicode character. Passing over it leaves the fallback that follows it.
    const SYM* sym = szKeyword == "u" && param ? nullptr : FindKeyword(szKeyword);
    if (std::exchange(fSkipDestIfUnk, false) && !sym)
        ecChangeDest(idestSkip);
    if (!sym)
        return Converted;

    switch (sym->kwd) {
    case kwdChar: ecParseChar(sym->idx); return Converted;
    case kwdDest: ecChangeDest(static_cast<IDEST>(sym->idx)); return Converted;
    case kwdProp: {
        const int val = sym->fPassDflt ? sym->dflt : param.value_or(sym->dflt);
        const auto iprop = static_cast<IPROP>(sym->idx);
        if (rgprop[iprop].prop == propHep) {
            // The frame of the page opens and closes with groups only, and only where it can stand.
            if (val <= 0)
                return Converted;
            if (!FHtml.OpenFramePart(iprop)) {
                ecChangeDest(idestSkip);
                return Converted;
            }
        }
        return ecApplyPropChange(iprop, val);
    }
    case kwdSpec: return ecParseSpecialKeyword(static_cast<IPFN>(sym->idx));
    case kwdNone: return Converted;
    }
    return BadTableRow;
}

TRtfResult TRtfReader::ecApplyPropChange(IPROP iprop, int val)
{
    const PROP& row = rgprop[iprop];
    if (row.actn == actnSpec)
        return ecParseSpecialProperty(iprop);

    row.store(FGroup, val);
    if (row.prop == propChp)
        FHtml.CharStyleChanged();
    if (iprop == ipropJust)
        FHtml.AlignmentChanged();
    return Converted;
}

TRtfResult TRtfReader::ecParseSpecialProperty(IPROP iprop)
{
    switch (iprop) {
    case ipropPard:
        // An item that is left over keeps the alignment of its paragraph.
        FHtml.ecxResetParStyle();
        FGroup.pap = {};
        FHtml.AlignmentChanged();
        return Converted;
    case ipropPlain:
        FGroup.chp = {};
        FHtml.CharStyleChanged();
        return Converted;
    case ipropSectd: FGroup.sep = {}; return Converted;
    default: return BadTableRow;
    }
}

TRtfResult TRtfReader::ecParseSpecialKeyword(IPFN ipfn)
{
    switch (ipfn) {
    case ipfnBin:
        cbBin = lParam;
        if (cbBin > 0)
            FGroup.ris = risBin;
        break;
    case ipfnHex: FGroup.ris = risHex; break;
    case ipfnSkipDest: fSkipDestIfUnk = true; break;
    case ipfnPar: FHtml.EndParagraph(); break;
    case ipfnPn: FHtml.StartList(); break;
    case ipfnPnLvlBlt: FHtml.SetListStyle(pnBullet); break;
    case ipfnPnLvlBody: FHtml.SetListStyle(pnNumber); break;
    case ipfnPnNumbered: FHtml.SetListNumbered(); break;
    case ipfnTRowd:
    case ipfnInTbl: FHtml.OpenRow(); break;
    case ipfnCell: FHtml.EndCell(FGroup.pap.just); break;
    case ipfnRow: FHtml.CloseRow(FGroup.pap.just); break;
    case ipfnQc: return ecApplyPropChange(ipropJust, justC);
    case ipfnQr: return ecApplyPropChange(ipropJust, justR);
    default: return BadTableRow;
    }
    return Converted;
}

void TRtfReader::ecChangeDest(IDEST idest)
{
    FGroup.rds = idest == idestIgnore ? rdsIgnore : rdsSkip;
}

void TRtfReader::ecEndGroupAction(const SAVE& ended)
{
    if (FGroup.rds != rdsNorm)
        return;
    // Nothing of the body stays open across the end of a part of the frame. A group only adds parts.
    if (ended.hep != FGroup.hep) {
        FHtml.CloseAll(ended.pap.just);
    } else {
        FHtml.CharStyleChanged();
        FHtml.AlignmentChanged();
    }
    FHtml.ecxEndGroupHep(ended.hep, FGroup.hep);
}
