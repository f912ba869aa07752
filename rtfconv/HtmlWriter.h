#pragma once

#include "rtfconv/GroupState.h"
#include "rtfconv/HtmlFile.h"

/// No list, one whose kind is not known yet, one with bullets, one with numbers.
enum PNSTYLE { pnNormal, pnUnkList, pnBullet, pnNumber };

/// Writes the HTML. RTF switches properties on and off where HTML has pairs of tags, so this remembers which
/// tags are open and closes each of them exactly once.
///
/// A list and a table are never open together. Inside either, text waits in ParBuffer until its item or cell
/// ends: only then is the alignment of a cell known.
class THtmlWriter {
public:
    /// `wanted` is the reader's current state, which the tags are made to match.
    THtmlWriter(THtmlFile& file, const SAVE& wanted) : fpOut(file), FWanted(wanted) {}

    /// A character of the text, from 1 to 255, as an entity where it needs one.
    void ecPrintChar(int ch);
    /// Markup, as it stands.
    void ecPrintStr(std::string_view html) { fpOut.Pending() += html; }

    void CharStyleChanged();
    void AlignmentChanged();
    /// After the paragraph properties were reset, which also ends a list.
    void ecxResetParStyle();
    void EndParagraph();

    void StartList();
    void SetListStyle(PNSTYLE style);

    /// Opens whichever of table and row is not open.
    void OpenRow();
    void EndCell(JUST just);
    void CloseRow(JUST lastCell);

    /// Closes the parts of the page's frame that end with a group.
    void ecxEndGroupHep(const HEP& ended, const HEP& outer);
    /// Writes the text that is still waiting, and closes every tag but those of the frame.
    void CloseAll(JUST lastCell);

private:
    bool InListOrTable() const { return PnStyle != pnNormal || FTableOpen; }
    /// Where text and character tags go at present.
    std::string& TextTarget() { return InListOrTable() ? ParBuffer : fpOut.Pending(); }

    void SetCharTags(const CHP& chp);
    void SetAlignment(JUST just);
    void WriteParBuffer(std::string_view before, std::string_view after);
    void WriteLeftoverItem();
    void CloseList();
    void CloseTable();
    bool LeaveTableAfterLastRow();

    THtmlFile& fpOut;
    const SAVE& FWanted;

    CHP FWrittenChp;
    JUST FWrittenJust = justL;
    PNSTYLE PnStyle = pnNormal;
    bool FTableOpen = false;
    bool FRowOpen = false;
    std::string ParBuffer;
};
