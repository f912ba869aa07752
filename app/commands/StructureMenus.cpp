// The markup menus that give a page its structure.

#include "app/commands/MarkupCommands.h"
#include "app/commands/ProgramLayout.h"
#include "app/mainwindow/MainForm.h"

// clang-format off

TMenuItem ElementMenu()
{
    // An entry reads name, caption, shortcut, hint, command, and an ampersand in a caption marks
    // the access key, so "T&itle" answers to i. The name is more than a label: ContextMenu repeats
    // the title command by asking for "Title1", so renaming that entry here means changing the
    // string there too. The outline text has eight line breaks and so adds nine lines, with an
    // empty one inside HEAD and another inside BODY for the content.
    return Menu("Element1", "Ele&ment", "", {
        {"FormWiz1", "&Form Designer...", "", "Design a fill-out form", Unrecorded(FormWiz1Click)},
        {"TableWiz1", "&Table Designer...", "", "Design an HTML table (HTML 3.0/Netscape)", Unrecorded(TableWiz1Click)},
        Separator("N9"),
        {"Title1", "T&itle", "Ctrl+T", "Make the selected text the title of this HTML document", Recorded(Title1Click)},
        {"Banner1", "Banner", "", "Indicate a non-scrollable Banner (HTML 3.0)", Element("BANNER")},
        {"Division1", "&Division", "",
         "Identify the selected text as a particular type of container such as an abstract, appendix, chapter, etc..",
         ContainerTag("Division", "DIV")},
        {"Comment1", "&Comment", "", "Make the selected text a comment", Wrap("<!-- ", " -->")},
        Separator("N12"),
        {"MarkasHEAD1", "H&EAD", "", "Indicate that the selected text is the header of the document", Element("HEAD")},
        {"MarkasBODY1", "B&ODY (Background and Colors)...", "",
         "Indicate the body of the document and specify background, text, and link colors", MarkasBODY1Click},
        {"MarkasHTML1", "HTM&L", "", "Indicate that the selected text is HTML", Element("HTML")},
        {"StandardDocumentOutline1", "&Standard Document Outline", "", "Insert HTML, HEAD, and BODY tags",
         Insert("<HTML>\n<HEAD>\n\n</HEAD>\n\n<BODY>\n\n</BODY>\n</HTML>")},
        Separator("N17"),
        {"InsertCurrentTime1", "&Insert Current Time", "",
         "Inserts the current time in the document", Unrecorded(InsertCurrentTime1Click)},
    });
}

// Pairs the quick form of a tag with a form that asks for options. Horizontal Rule and Paragraph
// name their partner as text, "HRwithOptions1" and "ParagraphContainer1", and both partners are
// entries further down in this same menu. The strings must go on matching those names, because the
// compiler cannot notice a renamed entry.
TMenuItem FlowMenu()
{
    // Several shortcuts for one entry are separated by a semicolon. Line Break lists both
    // Ctrl+Enter and Ctrl+Return because Qt tells the Enter key of the number pad from the main
    // Return key. BR, WBR and the paragraph end tag go in as fixed text, whereas NOBR goes through
    // Element because it applies to the selected text.
    return Menu("Flow1", "Flo&w", "", {
        {"HardRule1", "Horizontal &Rule <HR>", "Ctrl+H; Ctrl+Shift+H",
         "Insert a Horizontal Rule <HR> tag", InsertOrAskForOptions("<HR>", "HRwithOptions1")},
        {"LineBreak1", "Line &Break <BR>", "Ctrl+Enter; Ctrl+Return", "Insert a Line Break <BR> tag", Insert("<BR>")},
        {"Paragraph1", "&Paragraph <P>", "Ctrl+P; Ctrl+Shift+P",
         "Insert a Paragraph marker tag <P>", InsertOrAskForOptions("<P>", "ParagraphContainer1")},
        {"EndParagraphP1", "End Paragraph </P>", "", "Insert a Paragraph End Tag </P>", Insert("</P>")},
        Separator("N11"),
        {"Center1", "&Center", "", "Center the selected text (Netscape)", Recorded(Center1Click)},
        {"ParagraphContainer1", "<P> with Op&tions...", "",
         "Insert a paragraph tag with options (HTML 3.0)", ContainerTag("Paragraph", "P")},
        {"HRwithOptions1", "<HR> with &Options...", "",
         "Insert a Horizontal Rule with options (HTML 3.0)", Recorded(HRwithOptions1Click)},
        {"NoBreak1", "&No Break <NOBR>", "",
         "Indicate that the selected text should not be subject to a  word break (Netscape)", Element("NOBR")},
        {"WordBreak1", "&Word Break <WBR>", "",
         "Indicate that this would be a good place to break a word (Netscape)", Insert("<WBR>")},
    });
}

// The upper entries format a selection as a whole list, and the lower ones insert single tags for
// building a list by hand. A definition list consists of DT and DD items instead of LI, and is
// made by the document's own MakeDefinitionList, not by List. The UL TYPE and OL TYPE entries
// insert an opening tag alone; the matching end tags are offered in ContextMenu.
TMenuItem ListMenu()
{
    // These three hints serve both the LI and the UL submenu, so Disc1 and Disc2 explain
    // themselves in the same words.
    const char* const disc = "List Item marker is a solid disc (HTML 3.0)";
    const char* const circle = "List Item marker is a circle (HTML 3.0)";
    const char* const square = "List Item marker is a square (HTML 3.0)";
    // Letter case in the OL TYPE values carries meaning in HTML: "A" numbers the items A, B, C
    // while "a" numbers them a, b, c, and "I" and "i" differ in the same way. They must not be
    // brought to one case.
    return Menu("List1", "&List", "", {
        {"UnorderedList1", "&Unordered List <UL> .. </UL>", "",
         "Format the selected text as an unordered list", List("UL")},
        {"OrdererdList1", "&Ordered List <OL> .. </OL>", "", "Format the selected text as an ordered list", List("OL")},
        {"DefinitionList1", "&Definition List <DL> .. </DL>", "",
         "Format the selected text as a list of definitions", Recorded(OnDocument(&TMDIChild::MakeDefinitionList))},
        {"Menu1", "&Menu", "", "Format the selected text as a menu list", List("MENU")},
        {"Directory1", "D&irectory", "", "Format the selected text as a directory list", List("DIR")},
        Separator("N13"),
        {"ListItem1", "&List Item <LI>", "Ctrl+L", "Insert a List Item <LI> tag", Insert("<LI>")},
        Menu("LIwithOptions1", "<LI TYPE= ... >", "Specify a particular style of list item marker (HTML 3.0)", {
            {"Disc1", "Disc", "", disc, Insert("<LI TYPE=\"disc\">")},
            {"Circle1", "Circle", "", circle, Insert("<LI TYPE=\"circle\">")},
            {"Square1", "Square", "", square, Insert("<LI TYPE=\"square\">")},
        }),
        Menu("ULTYPE1", "<UL TYPE= ... >", "Specify a particular type of marker for an unordered list (HTML 3.0)", {
            {"Disc2", "Disc", "", disc, Insert("<UL TYPE=\"disc\">")},
            {"Circle2", "Circle", "", circle, Insert("<UL TYPE=\"circle\">")},
            {"Square2", "Square", "", square, Insert("<UL TYPE=\"square\">")},
        }),
        Menu("OLTYPE1", "<OL TYPE= ... >", "Specify a particular type of marker for an ordered list (HTML 3.0)", {
            {"ABC1", "A, B, C, ...", "",
             "List Item markers are uppercase letters (HTML 3.0)", Insert("<OL TYPE=\"A\">")},
            {"abc2", "a, b, c, ...", "",
             "List Item markers are lowercase letters (HTML 3.0)", Insert("<OL TYPE=\"a\">")},
            {"IIIII1", "I, II, III, ...", "",
             "List Item markers are uppercase roman numerals (HTML 3.0)", Insert("<OL TYPE=\"I\">")},
            {"iiiiii1", "i, ii, iii, ...", "",
             "List Item markers are lowercase roman numerals", Insert("<OL TYPE=\"i\">")},
            {"N1231", "1, 2, 3, ...", "", "List Item markers are arabic numerals", Insert("<OL TYPE=\"1\">")},
        }),
        {"DefinitionTermDT1", "Definition Term <DT>", "", "Insert a Definition Term tag <DT>", Insert("<DT>")},
        {"DefinitionItemDD1", "Definition Item <DD>", "Ctrl+D", "Insert a Definition Item Tag <DD>", Insert("<DD>")},
    });
}

// In each PromptAndWrap pair one %s marks where the typed answer goes, and its side decides what
// the selection becomes. For Anchor it stands in the first half, so the answer is the name and the
// selection is the visible text. For Make Link From URL it stands in the second half: with
// page.htm selected and Next typed, the result is a link to page.htm that reads Next.
TMenuItem LinkMenu()
{
    // InsertImage wants an argument besides the form, so a lambda turns it into a command that
    // needs the form alone. Base and IsIndex hand the answer to a function, not to a %s pattern,
    // so their tags are put together in code. Link2, Anchor1, Image1 and MailTo1 are also looked
    // up by name from ContextMenu.
    return Menu("Link1", "Lin&k", "", {
        {"Link2", "&Link...", "Ctrl+K", "Make the selected text a hypertext link", Recorded(Link2Click)},
        {"Anchor1", "&Anchor...", "", "Allow the selected text to be the target of a hypertext link",
         PromptAndWrap("Anchor", "Enter Anchor Name:", "<A NAME=\"%s\">", "</A>")},
        {"Image1", "&Image...", "Ctrl+M", "Insert an inline image",
         Recorded([](TMainForm& form) { form.InsertImage(""); })},
        {"EmbedOLEobjectNetscape1", "Embed OLE object...", "",
         "Embed an OLE 2.0 object in the document (Netscape)", Unrecorded(EmbedOLEobjectNetscape1Click)},
        {"MakeLinkFromURL1", "&Make Link From URL...", "", "Make a hypertext link from the selected URL",
         PromptAndWrap("Make Link from URL", "Enter text:", "<A HREF=\"", "\">%s</A>")},
        {"Base1", "Base...", "", "Specify an URL for this document",
         Prompt("Base URL", "Enter URL for this document:", InsertBase)},
        {"IsIndex1", "IsInde&x...", "", "Indicate that this is a searchable index",
         Prompt("ISINDEX", "Prompt text (empty for default):", InsertIsIndex)},
        {"MailTo1", "Mail &To...", "", "Format the selected text as an e-mail link",
         PromptAndWrap("Mail To", "Enter e-mail address:", "<A HREF=\"mailto:%s\">", "</A>")},
        Separator("N18"),
        {"EndAnchorA1", "End Anchor </A>", "Ctrl+A", "Insert an End Anchor tag", Insert("</A>")},
    });
}
