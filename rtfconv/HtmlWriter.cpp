#include "rtfconv/HtmlWriter.h"

namespace {

struct TCharTag {
    bool CHP::*flag;
    std::string_view open;
    std::string_view close;
};

constexpr TCharTag CharTags[] = {
    {&CHP::fBold, "<B>", "</B>"},
    {&CHP::fItalic, "<I>", "</I>"},
    {&CHP::fUnderline, "<EM>", "</EM>"},
};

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
    if (FWrittenChp != FWanted.chp)
        SetCharTags(FWanted.chp);
    AppendCharacter(TextTarget(), ch);
}

void THtmlWriter::CharStyleChanged()
{
    // In a list or table the tags wait for a character, or they alone would make up an item or a cell.
    if (!InListOrTable())
        SetCharTags(FWanted.chp);
}

void THtmlWriter::AlignmentChanged()
{
    if (!FTableOpen)
        SetAlignment(FWanted.pap.just);
}

void THtmlWriter::ecxResetParStyle()
{
    WriteLeftoverItem();
    AlignmentChanged();
    CloseList();
}

void THtmlWriter::EndParagraph()
{
    if (PnStyle != pnNormal)
        WriteParBuffer("<LI>", "\n");
    else if (!LeaveTableAfterLastRow())
        TextTarget() += "<P>\n";
}

void THtmlWriter::StartList()
{
    if (FRowOpen)
        return;
    LeaveTableAfterLastRow();
    CloseList();
    SetCharTags({});
    PnStyle = pnUnkList;
}

void THtmlWriter::SetListStyle(PNSTYLE style)
{
    if (PnStyle != pnUnkList)
        return;
    PnStyle = style;
    ecPrintStr(style == pnBullet ? "<UL>" : "<OL>");
}

void THtmlWriter::OpenRow()
{
    if (!FTableOpen) {
        CloseAll(justL);
        ecPrintStr("<TABLE BORDER>\n");
        FTableOpen = true;
    }
    if (!std::exchange(FRowOpen, true))
        ecPrintStr("<TR>");
}

void THtmlWriter::EndCell(JUST just)
{
    OpenRow();
    WriteParBuffer(TagsOf(just).cell, "</TD>");
}

void THtmlWriter::CloseRow(JUST lastCell)
{
    if (!FRowOpen)
        return;
    if (!ParBuffer.empty())
        EndCell(lastCell);
    ecPrintStr("</TR> \n");
    FRowOpen = false;
}

void THtmlWriter::ecxEndGroupHep(const HEP& ended, const HEP& outer)
{
    if (ended.fTitle && !outer.fTitle)
        ecPrintStr("</TITLE>");
    if (ended.fHead && !outer.fHead)
        ecPrintStr("\n</HEAD>\n<BODY>\n");
    if (ended.fRTF && !outer.fRTF)
        ecPrintStr("</BODY>\n</HTML>");
}

void THtmlWriter::CloseAll(JUST lastCell)
{
    CloseRow(lastCell);
    CloseTable();
    CloseList();
    SetCharTags({});
    SetAlignment(justL);
}

void THtmlWriter::SetCharTags(const CHP& chp)
{
    std::string& html = TextTarget();
    for (const TCharTag& tag : CharTags) {
        if (FWrittenChp.*tag.flag && !(chp.*tag.flag))
            html += tag.close;
    }
    for (const TCharTag& tag : CharTags) {
        if (chp.*tag.flag && !(FWrittenChp.*tag.flag))
            html += tag.open;
    }
    FWrittenChp = chp;
}

void THtmlWriter::SetAlignment(JUST just)
{
    if (just == FWrittenJust)
        return;
    ecPrintStr(TagsOf(FWrittenJust).close);
    ecPrintStr(TagsOf(just).open);
    FWrittenJust = just;
}

void THtmlWriter::WriteParBuffer(std::string_view before, std::string_view after)
{
    SetCharTags({});
    fpOut.Pending().append(before).append(ParBuffer).append(after);
    ParBuffer.clear();
}

void THtmlWriter::WriteLeftoverItem()
{
    if (PnStyle != pnNormal && !ParBuffer.empty())
        EndParagraph();
}

void THtmlWriter::CloseList()
{
    WriteLeftoverItem();
    if (PnStyle == pnBullet)
        ecPrintStr("</UL>");
    else if (PnStyle == pnNumber)
        ecPrintStr("</OL>");
    PnStyle = pnNormal;
}

void THtmlWriter::CloseTable()
{
    if (std::exchange(FTableOpen, false))
        ecPrintStr("</TABLE>\n");
}

/// RTF has no word for the end of a table: it shows when something other than a row follows a row.
/// True when that is now.
bool THtmlWriter::LeaveTableAfterLastRow()
{
    if (!FTableOpen || FRowOpen)
        return false;
    CloseTable();
    AlignmentChanged();
    return true;
}
