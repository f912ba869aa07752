/*
 * Turns characters and property changes into HTML. FWanted holds the properties that the text
 * should have, FWrittenChp and FWrittenJust those whose tags are open; a change only closes tags,
 * and the next character or item opens what is missing. The text of a list item or table cell
 * waits in ParBuffer until it ends, because its own tags go before it. Everything closes from the
 * inside out: row, table, list, character tags, alignment.
 */
#include "rtfconv/HtmlWriter.h"

namespace {

struct TCharTag {
    // A pointer to the member, so that one table serves both the wanted and the written
    // properties.
    bool CHP::*flag;
    std::string_view open;
    std::string_view close;
};

/// In the order in which tags that are wanted together open.
constexpr TCharTag CharTags[] = {
    {&CHP::fBold, "<B>", "</B>"},
    {&CHP::fItalic, "<I>", "</I>"},
    {&CHP::fUnderline, "<EM>", "</EM>"},
};

std::string_view ClosingTagOf(bool CHP::*flag)
{
    for (const TCharTag& tag : CharTags) {
        if (tag.flag == flag)
            return tag.close;
    }
    return {};
}

struct TAlignmentTags {
    std::string_view open;
    std::string_view close;
    std::string_view cell;
};

TAlignmentTags TagsOf(JUST just)
{
    switch (just) {
    case justC: return {"<CENTER>", "</CENTER>", " <TD ALIGN=\"center\">"};
    case justR: return {"<P ALIGN=\"right\">", "</P>", " <TD ALIGN=\"right\">"};
    // Justified text is written like left-aligned text.
    default: return {"", "", " <TD>"};
    }
}

void AppendCharacter(std::string& html, int ch)
{
    switch (ch) {
    case '"': html += "&quot;"; break;
    case '&': html += "&amp;"; break;
    case '<': html += "&lt;"; break;
    case '>': html += "&gt;"; break;
    case 169: html += "&copy;"; break;
    case 174: html += "&reg;"; break;
    default:
        // 233 becomes "&#233;", while codes below 160 go out as single bytes.
        if (ch < 160)
            html += static_cast<char>(ch);
        else
            html.append("&#").append(std::to_string(ch)).append(";");
    }
}

} // namespace

void THtmlWriter::ecPrintChar(int ch)
{
    LeaveTableAfterLastRow();
    // Items and cells get their alignment in WriteItem and EndCell instead.
    if (!InListOrTable())
        OpenAlignment();
    if (FWrittenChp != FWanted.chp) {
        CloseCharTags(FWanted.chp);
        OpenCharTags(FWanted.chp);
    }
    AppendCharacter(TextTarget(), ch);
}

bool THtmlWriter::OpenFramePart(IPROP iprop)
{
    switch (iprop) {
    case ipropRTF:
        // A further \rtf inside the document finds the frame open and changes nothing.
        if (FFrame == frameNone) {
            CloseAll(FWanted.pap.just);
            fpOut.Pending() += "\n<HTML>\n";
            FFrame = frameHtml;
        }
        return true;
    // These open at their first content. Before the body nothing is open.
    case ipropHead: return FWanted.hep.fHead || (FFrame == frameHtml && !InListOrTable());
    case ipropTitle:
        if (FWanted.hep.fTitle)
            return true;
        if (!FWanted.hep.fHead)
            return false;
        // Whatever is still open must end before the title, which starts with no tags of its own.
        CloseAll(FWanted.pap.just);
        return true;
    default: return false;
    }
}

void THtmlWriter::ecxEndGroupHep(const HEP& ended, const HEP& outer)
{
    // A part ends only with the outermost group that has its flag. One group may end several
    // parts, so they go from the inside out: the title leads to the head, the head to the body. A
    // part that was never opened gets no closing tag.
    std::string& html = fpOut.Pending();
    if (ended.fTitle && !outer.fTitle && FFrame == frameTitle) {
        html += "</TITLE>";
        FFrame = frameHead;
    }
    if (ended.fHead && !outer.fHead && FFrame == frameHead) {
        html += "\n</HEAD>\n<BODY>\n";
        FFrame = frameBody;
    }
    if (ended.fRTF && !outer.fRTF && FFrame != frameNone) {
        // A document without content has no body yet, and the closing tag needs its partner.
        if (FFrame == frameHtml)
            html += "<BODY>\n";
        html += "</BODY>\n</HTML>";
        FFrame = frameNone;
    }
}

void THtmlWriter::CharStyleChanged()
{
    // The new tags wait for ecPrintChar, so a style without text leaves no empty pair.
    CloseCharTags(FWanted.chp);
}

void THtmlWriter::AlignmentChanged()
{
    // A cell carries its alignment, and an item gets its own when it is written.
    if (!InListOrTable() && FWrittenJust != FWanted.pap.just)
        CloseAlignment();
}

void THtmlWriter::ecxResetParStyle()
{
    WriteLeftoverItem();
    CloseList();
}

void THtmlWriter::EndParagraph()
{
    // Inside an open row the table goes on, so the paragraph gets its P tag there.
    if (PnStyle != pnNormal)
        WriteItem();
    else if (!LeaveTableAfterLastRow())
        TextTarget() += "<P>\n";
}

void THtmlWriter::StartList()
{
    // No list starts inside a table row; its paragraphs stay part of the cell.
    if (FRowOpen)
        return;
    LeaveTableAfterLastRow();
    CloseList();
    // These tags belong to the text before the list, so they close before its state is set.
    CloseCharTags({});
    PnStyle = pnUnkList;
}

void THtmlWriter::SetListStyle(PNSTYLE style)
{
    // Only the first style counts: after it the list is no longer pnUnkList. Outside a list
    // nothing happens.
    if (PnStyle == pnUnkList)
        PnStyle = style;
}

void THtmlWriter::SetListNumbered()
{
    // Only a note: WriteItem uses it if no style was set by the first item.
    if (PnStyle == pnUnkList)
        FNumbered = true;
}

void THtmlWriter::OpenRow()
{
    if (!FTableOpen) {
        // A list or an alignment that is open must not run on into the table.
        CloseAll(justL);
        FTableOpen = true;
    }
    FRowOpen = true;
}

void THtmlWriter::EndCell(JUST just)
{
    OpenRow();
    // The table and row tags wait for the first cell, so a row without cells writes nothing. The
    // first cell of a table writes TABLE, TR and TD, the second only its TD.
    if (!std::exchange(FTableWritten, true))
        Out() += "<TABLE BORDER>\n";
    if (!std::exchange(FRowWritten, true))
        Out() += "<TR>";
    WriteParBuffer(TagsOf(just).cell, "</TD>");
}

void THtmlWriter::CloseRow(JUST lastCell)
{
    if (!FRowOpen)
        return;
    // Text after the last cell end still becomes a cell.
    if (!ParBuffer.Empty())
        EndCell(lastCell);
    if (std::exchange(FRowWritten, false))
        Out() += "</TR> \n";
    FRowOpen = false;
}

void THtmlWriter::CloseAll(JUST lastCell)
{
    // The row goes first, as its leftover text has to become a cell while the table is still open.
    CloseRow(lastCell);
    CloseTable();
    CloseList();
    CloseCharTags({});
    CloseAlignment();
}

void THtmlWriter::OpenFrame()
{
    std::string& html = fpOut.Pending();
    // Both steps can run in one call: when head and title are wanted, the first leads to frameHead
    // and the second on to frameTitle.
    if (FFrame == frameHtml) {
        html += FWanted.hep.fHead ? "<HEAD>\n" : "<BODY>\n";
        FFrame = FWanted.hep.fHead ? frameHead : frameBody;
    }
    if (FFrame == frameHead && FWanted.hep.fTitle) {
        html += "<TITLE>";
        FFrame = frameTitle;
    }
}

/// Closes the tags that are not wanted, and with each those opened after it.
void THtmlWriter::CloseCharTags(const CHP& wanted)
{
    size_t kept = 0;
    while (kept < FOpenTagCount && wanted.*FOpenTags[kept])
        ++kept;
    if (kept == FOpenTagCount)
        return;
    std::string& html = TextTarget();
    while (FOpenTagCount > kept) {
        bool CHP::*flag = FOpenTags[--FOpenTagCount];
        html += ClosingTagOf(flag);
        FWrittenChp.*flag = false;
    }
}

void THtmlWriter::OpenCharTags(const CHP& wanted)
{
    std::string& html = TextTarget();
    for (const TCharTag& tag : CharTags) {
        // The written flag keeps a tag from being on the stack twice.
        if (wanted.*tag.flag && !(FWrittenChp.*tag.flag)) {
            html += tag.open;
            FOpenTags[FOpenTagCount++] = tag.flag;
            FWrittenChp.*tag.flag = true;
        }
    }
}

/// Outside lists and tables the character tags stand inside the alignment.
void THtmlWriter::OpenAlignment()
{
    const JUST just = FWanted.pap.just;
    if (just == FWrittenJust)
        return;
    CloseAlignment();
    // Character tags may not cross the alignment tag. They close here, and ecPrintChar opens them
    // again inside it.
    if (!InListOrTable())
        CloseCharTags({});
    Out() += TagsOf(just).open;
    FWrittenJust = just;
}

void THtmlWriter::CloseAlignment()
{
    if (FWrittenJust == justL)
        return;
    if (!InListOrTable())
        CloseCharTags({});
    Out() += TagsOf(FWrittenJust).close;
    FWrittenJust = justL;
}

void THtmlWriter::WriteItem()
{
    if (!FListWritten) {
        // The opening tag needs a definite style, and CloseList picks the closing tag by the same
        // one.
        if (PnStyle == pnUnkList)
            PnStyle = FNumbered ? pnNumber : pnBullet;
        // The alignment of the text before the list; those of the items stand inside it.
        CloseAlignment();
        Out() += PnStyle == pnBullet ? "<UL>" : "<OL>";
        FListWritten = true;
    }
    // The alignment stays open between items: two centred ones share a single CENTER inside the
    // list.
    OpenAlignment();
    WriteParBuffer("<LI>", "\n");
}

void THtmlWriter::WriteParBuffer(std::string_view before, std::string_view after)
{
    // Tags opened in the buffered text must end before it moves out, or they would run past the
    // end of the item or cell.
    CloseCharTags({});
    Out() += before;
    ParBuffer.MoveTo(fpOut);
    fpOut.Pending() += after;
}

void THtmlWriter::WriteLeftoverItem()
{
    if (PnStyle != pnNormal && !ParBuffer.Empty())
        WriteItem();
}

void THtmlWriter::CloseList()
{
    // This needs PnStyle as it is: after the reset below, the leftover text would no longer count
    // as an item.
    WriteLeftoverItem();
    if (std::exchange(FListWritten, false)) {
        // Opened inside the list by an item, so it closes before the list does.
        CloseAlignment();
        Out() += PnStyle == pnBullet ? "</UL>" : "</OL>";
    }
    PnStyle = pnNormal;
    FNumbered = false;
}

void THtmlWriter::CloseTable()
{
    FTableOpen = false;
    if (std::exchange(FTableWritten, false))
        Out() += "</TABLE>\n";
}

/// RTF has no word for the end of a table: it shows when something other than a row follows a row.
/// True when that is now and the table had been written, whose end then also ends the paragraph.
bool THtmlWriter::LeaveTableAfterLastRow()
{
    if (!FTableOpen || FRowOpen)
        return false;
    // Kept here because CloseTable resets it.
    const bool written = FTableWritten;
    CloseTable();
    return written;
}
