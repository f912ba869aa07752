#pragma once

#include "rtfconv/GroupState.h"
#include "rtfconv/HtmlFile.h"
#include "rtfconv/ParBuffer.h"
#include "rtfconv/PropertyTable.h"

#include <array>

/// No list, one whose kind is not known yet, one with bullets, one with numbers.
enum PNSTYLE { pnNormal, pnUnkList, pnBullet, pnNumber };

/// Writes the HTML. RTF switches properties on and off where HTML has pairs of tags that nest, so this
/// remembers which tags are open, in what order, and closes each of them exactly once: a tag that must close
/// first closes those opened inside it.
///
/// A tag opens only when something is written inside it, so that no pair is empty: the body at its first
/// content, a character tag or an alignment at the next character, a list at its first item, a table at its
/// first cell.
///
/// A list and a table are never open together. Inside either, text waits in ParBuffer until its item or cell
/// ends: only then is the alignment of a cell known.
class THtmlWriter {
public:
    /// `wanted` is the reader's current state, which the tags are made to match.
    THtmlWriter(THtmlFile& file, const SAVE& wanted) : fpOut(file), FWanted(wanted) {}

    /// A character of the text, from 1 to 255, as an entity where it needs one.
    void ecPrintChar(int ch);

    /// Before \rtf, \info or \title sets its flag. False where that part of the page's frame cannot stand,
    /// the head after the body, for example: its group is then no part of the page.
    bool OpenFramePart(IPROP iprop);
    /// Closes the parts of the page's frame that end with a group.
    void ecxEndGroupHep(const HEP& ended, const HEP& outer);

    void CharStyleChanged();
    void AlignmentChanged();
    /// Before the paragraph properties are reset, which also ends a list.
    void ecxResetParStyle();
    void EndParagraph();

    void StartList();
    void SetListStyle(PNSTYLE style);
    /// A list of a level other than bullets or body has numbers when one of their formats is named.
    void SetListNumbered();

    /// Opens whichever of table and row is not open.
    void OpenRow();
    void EndCell(JUST just);
    void CloseRow(JUST lastCell);

    /// Writes the text that is still waiting, and closes every tag but those of the frame.
    void CloseAll(JUST lastCell);

private:
    /// How much of the frame is written: the page, then its head and title, or its body.
    enum TFrame { frameNone, frameHtml, frameHead, frameTitle, frameBody };

    bool InListOrTable() const { return PnStyle != pnNormal || FTableOpen; }
    /// Where markup goes, outside character tags and the text of items and cells.
    std::string& Out()
    {
        if (FFrame != frameBody && FFrame != frameNone)
            OpenFrame();
        return fpOut.Pending();
    }
    /// Where text and character tags go at present.
    std::string& TextTarget() { return InListOrTable() ? ParBuffer.Tail() : Out(); }

    void OpenFrame();
    void CloseCharTags(const CHP& wanted);
    void OpenCharTags(const CHP& wanted);
    void OpenAlignment();
    void CloseAlignment();
    void WriteItem();
    void WriteParBuffer(std::string_view before, std::string_view after);
    void WriteLeftoverItem();
    void CloseList();
    void CloseTable();
    bool LeaveTableAfterLastRow();

    THtmlFile& fpOut;
    const SAVE& FWanted;

    TFrame FFrame = frameNone;
    /// Which character tags are open, and in what order.
    CHP FWrittenChp;
    std::array<bool CHP::*, 3> FOpenTags{};
    size_t FOpenTagCount = 0;
    JUST FWrittenJust = justL;
    PNSTYLE PnStyle = pnNormal;
    bool FNumbered = false;
    bool FListWritten = false;
    bool FTableOpen = false;
    bool FRowOpen = false;
    bool FTableWritten = false;
    bool FRowWritten = false;
    TParBuffer ParBuffer;
};
