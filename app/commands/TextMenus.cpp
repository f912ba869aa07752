// The markup menus that work on characters and phrases, and the context menu.

#include "app/commands/MarkupCommands.h"
#include "app/commands/ProgramLayout.h"

namespace {

/// An item whose caption is the tag that it inserts.
TMenuItem CommonTag(const char* name, const char* tag, const char* hint = "",
                    TItemKind kind = TItemKind::Plain)
{
    // One string is both caption and inserted text, so the entry shows exactly what goes into the
    // document. It suits tags without an ampersand, which a Qt caption would take as the mark of
    // an access key.
    return {name, tag, "", hint, Insert(tag), kind};
}

// Offers an existing command in a second place under a name of its own. The original is given by
// entry name, for example "Style11" from StyleMenu. As this is plain text, a misspelt name still
// compiles, so check these strings whenever an entry in another menu is renamed.
TMenuItem Alias(const char* name, const char* caption, const char* original, const char* hint = "")
{
    // No shortcut is passed on. Ctrl+B stays with Bold1 alone, since Qt treats a key claimed by
    // two active actions as ambiguous and runs neither.
    return {name, caption, "", hint, SameAs(original)};
}

} // namespace

// clang-format off

// The Alt keys after a tab are only shown here; the document window handles them.
TMenuItem EntityMenu()
{
    return Menu("Entity1", "Entit&y", "", {
        {"Lessthan1", "Less Than Symbol\tAlt + <", "", "Insert the HTML entity for a \"<\" symbol", Insert("&lt;")},
        {"Greaterthan1", "Greater Than Symbol\tAlt + >", "",
         "Insert the HTML entity for a \">\" symbol", Insert("&gt;")},
        {"Ampersand1", "Ampersand Symbol\tAlt + &&", "", "Insert the HTML entity for a \"&&\" symbol", Insert("&amp;")},
        {"Doublequote1", "Double-quote Symbol\tAlt + \"", "",
         "Insert the HTML entity for a double-quote (\") symbol", Insert("&quot;")},
        {"NonbreakingSpace1", "&Non-breaking Space", "",
         "Insert the HTML entity for a non-breaking space", Insert("&nbsp;")},
        {"SoftHyphen1", "Soft &Hyphen", "", "Insert the HTML entity for a soft hyphen (HTML 3.0)", Insert("&shy;")},
        {"Copyright1", "&Copyright © ", "", "Insert the HTML entity for a Copyright (©) symbol", Insert("&copy;")},
        {"Registered1", "&Registered ®", "", "Insert the HTML entity for a \"Registered\" (®) symbol", Insert("&reg;")},
        Separator("N14"),
        {"ASCIICharacterbyValue1", "&Entity by Character Value...", "",
         "Insert an HTML character entity by specifying its value",
         Prompt("Entity by Character value", "Enter ASCII value:", InsertEntityByValue)},
    });
}

// The size prompts put the answer into the opening tag without quotes: typing 4 gives SIZE=4, and
// typing +1 gives SIZE=+1, which is relative to the base font. The two end tags are also offered
// separately, to close a size change whose opening tag is already in the text.
TMenuItem FontMenu()
{
    // The third argument of Menu is its hint, whereas the third value of an entry is its shortcut
    // and the hint comes fourth. Keep this in mind when moving text between a submenu and an
    // entry.
    return Menu("FontMenu1", "Fo&nt", "HTML Font Styles", {
        {"FontSize1", "&Font Size...", "", "Insert a font size tag (Netscape)",
         PromptAndWrap("Font Size", "Enter size (1-7 or +/- relative to basefont):", "<FONT SIZE=%s>", "</FONT>")},
        {"BaseFontSize1", "B&ase Font Size...", "", "Insert a base font size tag (Netscape)",
         PromptAndWrap("Base Font Size", "Enter size (1-7):", "<BASEFONT SIZE=%s>", "</BASEFONT>")},
        CommonTag("EndFontFONT1", "</FONT>", "Insert an end font size tag (Netscape)"),
        CommonTag("EndBasefontBASEFONT1", "</BASEFONT>", "Insert an end base font size tag (Netscape)"),
        Separator("N8"),
        {"Bold1", "&Bold", "Ctrl+B", "Bold font", Element("B")},
        {"Italic1", "&Italic", "Ctrl+I", "Italic font", Element("I")},
        {"Underline1", "Un&derline", "", "Underline font (Not widely supported)", Element("U")},
        {"FixedWidth1", "Fi&xed-Width", "", "Fixed-width (teletype) font", Element("TT")},
        {"Strickethrough1", "Stri&kethrough", "",
         "Format the selected text as Strikethough (HTML 3.0)", Element("STRIKE")},
        {"Big1", "Bi&g", "", "Big font (HTML 3.0)", Element("BIG")},
        {"Small1", "&Small", "", "Small font (HTML 3.0)", Element("SMALL")},
        {"Subscript1", "S&ubscript", "", "Subscript (HTML 3.0)", Element("SUB")},
        {"Superscript1", "Su&perscript", "", "Superscript (HTML 3.0)", Element("SUP")},
    });
}

// The number of a heading occurs in four places that must agree: Style31 is captioned Style 3,
// shows Alt+3 and runs Heading(3). ContextMenu refers to the six entries by these names, so
// Heading31 there runs whatever Style31 runs here.
TMenuItem StyleMenu()
{
    // A phrase style needs only one line, with the tag name given to Element without its brackets.
    // Where the first letter is already in use, the access key moves further into the word: CITE
    // answers to T because CODE has C, and DEL answers to L because DFN has D.
    return Menu("Style1", "&Style", "", {
        Menu("Heading1", "&Heading", "Heading Styles", {
            {"Style11", "Style 1\tAlt+1", "",
             "Format the selected text as Heading Style 1 (Hold down Shift key for options.)", Heading(1)},
            {"Style21", "Style 2\tAlt+2", "",
             "Format the selected text as Heading Style 2 (Hold down Shift key for options.)", Heading(2)},
            {"Style31", "Style 3\tAlt+3", "",
             "Format the selected text as Heading Style 3 (Hold down Shift key for options.)", Heading(3)},
            {"Style41", "Style 4\tAlt+4", "", "", Heading(4)},
            {"Style51", "Style 5\tAlt+5", "", "", Heading(5)},
            {"Style61", "Style 6\tAlt+6", "", "", Heading(6)},
        }),
        {"Quote1", "Block &Quote", "", "Format the selected text as a Block Quote", Element("BLOCKQUOTE")},
        {"Preformatted1", "&Preformatted", "", "Format the selected text as preformatted text", Element("PRE")},
        {"Address1", "&Address", "", "Format the selected text as an address", Element("ADDRESS")},
        Separator("N10"),
        {"Blink1", "&BLINK", "", "Indicates blinking text (Netscape)", Element("BLINK")},
        {"EM1", "&EM", "Ctrl+E", "Indicates emphasized text", Element("EM")},
        {"STRONG1", "&STRONG", "Ctrl+G", "Strong emphasis", Element("STRONG")},
        {"CODE1", "&CODE", "", "Example of code", Element("CODE")},
        {"SAMP1", "S&AMP", "", "Sequence of literal characters", Element("SAMP")},
        {"KBD1", "&KBD", "", "Keyboarded text", Element("KBD")},
        {"VAR1", "&VAR", "", "A variable name", Element("VAR")},
        {"DFN1", "&DFN", "", "Defining instance of a term (HTML 3.0)", Element("DFN")},
        {"CITE1", "CI&TE", "", "A citation", Element("CITE")},
        {"Q1", "Q", "", "Short quotation (HTML 3.0)", Element("Q")},
        {"AU1", "A&U", "", "Name of an author (HTML 3.0)", Element("AU")},
        {"PERSON1", "PE&RSON", "", "Name of a person (HTML 3.0)", Element("PERSON")},
        {"ACRONYM1", "ACRON&YM", "", "Indicates an acronym (HTML 3.0)", Element("ACRONYM")},
        {"ABBREV1", "ABBREV", "", "Indicates an abbreviation (HTML 3.0)", Element("ABBREV")},
        {"INS1", "I&NS", "", "Inserted text (HTML 3.0)", Element("INS")},
        {"DEL1", "DE&L", "", "Deleted text (HTML 3.0)", Element("DEL")},
    });
}

// Returns a bare list and not a Menu, as a context menu has no caption or name of its own. Entry
// names carry on the numbering of the main menus to stay distinct: Link1 is the menu and Link2 its
// entry, so the alias here is Link3. DT1 starts a new column after nineteen entries, which splits
// the 38 into two equal columns; adding entries on one side upsets that balance.
std::vector<TMenuItem> ContextMenu()
{
    // An alias follows its original, so a change to the command of Title1 also reaches Title2. The
    // CommonTag entries do not: DT, DD and the end tags of P and A have counterparts in FlowMenu,
    // ListMenu and LinkMenu, and a change made there must be repeated here. TD, TH and TR have no
    // original in these menus, so they bring their own command, wrapped in Unrecorded unlike the
    // other Element entries.
    return {
        Alias("Heading11", "Heading 1", "Style11", "Format the selected text as Heading style 1"),
        Alias("Heading21", "Heading 2", "Style21"),
        Alias("Heading31", "Heading 3", "Style31"),
        Alias("Heading41", "Heading 4", "Style41"),
        Alias("Heading51", "Heading 5", "Style51"),
        Alias("Heading61", "Heading 6", "Style61"),
        Alias("Link3", "Link...", "Link2"),
        Alias("MailTo2", "Mail To...", "MailTo1"),
        Alias("Anchor2", "Anchor...", "Anchor1"),
        Alias("Image2", "Image...", "Image1"),
        Alias("Bold2", "Bold", "Bold1"),
        Alias("Title2", "Title", "Title1"),
        Alias("Center2", "Center", "Center1"),
        Alias("Address2", "Address", "Address1"),
        Alias("HR1", "Horizontal Rule <HR>", "HardRule1"),
        Alias("BR1", "Line Break <BR>", "LineBreak1"),
        Alias("P1", "Paragraph <P>", "Paragraph1"),
        CommonTag("P2", "</P>"),
        Alias("LI1", "List Item <LI>", "ListItem1"),
        CommonTag("DT1", "<DT>", "", TItemKind::StartsColumn),
        CommonTag("DD1", "<DD>"),
        CommonTag("DL1", "<DL>"),
        CommonTag("DL2", "</DL>"),
        CommonTag("UL1", "<UL>"),
        CommonTag("UL2", "</UL>"),
        CommonTag("OL1", "<OL>"),
        CommonTag("OL2", "</OL>"),
        CommonTag("A1", "</A>"),
        CommonTag("BODY1", "</BODY>"),
        {"TD1", "<TD> ... </TD>", "", "", Unrecorded(Element("TD"))},
        {"TH1", "<TH> ... </TH>", "", "", Unrecorded(Element("TH"))},
        {"TR1", "<TR> ... </TR>", "", "", Unrecorded(Element("TR"))},
        Alias("Font3", "Font...", "FontSize1"),
        Alias("Basefont2", "Basefont...", "BaseFontSize1"),
        CommonTag("FONT2", "</FONT>"),
        CommonTag("BASEFONT1", "</BASEFONT>"),
        Alias("Copyright2", "Copyright", "Copyright1"),
        Alias("Registered2", "Registered", "Registered1"),
    };
}
