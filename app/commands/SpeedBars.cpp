/*
 * Describes the speed bars as nested lists, in which a bar holds lists of button groups. Buttons
 * of the standard bar run menu items by name, so they act and are recorded just as the menu does.
 * The common bar mixes such buttons with ones that insert a single tag, and the two character bars
 * are generated from ranges of codes.
 */
#include "app/commands/MarkupCommands.h"
#include "app/commands/ProgramLayout.h"

namespace {

// The caption stays empty because the picture takes its place. `menuItem` must be the name of a
// menu row, such as "FileSaveItem", and not its caption.
TSpeedButtonItem Picture(const char* name, TPicture picture, const char* hint, const char* menuItem)
{
    return {name, "", hint, SameAs(menuItem), {picture}};
}

/// A button whose caption names the tag that it inserts.
TSpeedButtonItem CommonTag(const char* name, const std::string& tag, const char* hint)
{
    // A tag of "/A" yields an end tag. Only this one tag goes in; the selection is not wrapped.
    return {name, QString::fromStdString(tag), hint, Insert("<" + tag + ">")};
}

/// The characters from `first` to `last`, but for the signs of multiplication and division.
TButtonGroup Characters(int first, int last)
{
    TButtonGroup buttons;
    // The counter is an int, so a range may run up to 255 without overflowing a char. The cast
    // below keeps the code's low byte, even where char is signed and the value turns negative.
    for (int code = first; code <= last; ++code) {
        // The signs have the codes 215 and 247, in the midst of the capital and small letters, so
        // each range of 32 codes yields 31 buttons.
        if (code != u'×' && code != u'÷')
            buttons.push_back(
                {QString("CharButton%1").arg(code), QChar(code), "", Character(static_cast<char>(code))});
    }
    return buttons;
}

/// The 32 codes from "à" or "À" on, in groups by their base letter.
std::vector<TButtonGroup> Letters(int first)
{
    std::vector<TButtonGroup> groups;
    int start = first;
    // Each entry is the first small letter of the next group, and the last, with code 256, lies
    // just past the end of the range. Capitals stand at the same distances from their start: for
    // "À" (192) the entry "ç" gives 192 + (231 - 224) = 199, so the first group runs from 192 to
    // 198.
    for (const int nextGroup : {u'ç', u'è', u'ì', u'ð', u'ò', u'ù', u'ý', u'Ā'}) {
        const int end = first + (nextGroup - u'à');
        // exchange hands out the old start and moves `start` on to the next group. The second
        // argument does not use `start`, so the order in which the two are evaluated does not
        // matter.
        groups.push_back(Characters(std::exchange(start, end), end - 1));
    }
    return groups;
}

// clang-format off

std::vector<TButtonGroup> StandardButtons()
{
    // Each inner list is one group of buttons. The hints that mention Shift describe what the menu
    // items do; the buttons themselves know nothing of the key.
    return {
        {Picture("NewButton", NewPicture, "New", "FileNewItem"),
         Picture("OpenButton", OpenPicture, "Open", "FileOpenItem"),
         Picture("SaveButton", SavePicture, "Save", "FileSaveItem")},
        {Picture("CutButton", CutPicture, "Cut", "CutItem"),
         Picture("CopyButton", CopyPicture, "Copy", "CopyItem"),
         Picture("PasteButton", PastePicture, "Paste", "PasteItem"),
         Picture("SpeedButton93", UndoPicture, "Undo", "Undo1")},
        {{"SpeedButton7", "P", "Paragraph (Hold down Shift key for <P> with options)", SameAs("Paragraph1")},
         {"SpeedButton8", "HR", "Horizontal Rule|Horizontal Rule (Hold down Shift key for <HR> with options)",
          SameAs("HardRule1")},
         {"SpeedButton9", "BR", "Line Break", SameAs("LineBreak1")}},
        {{"SpeedButton10", "Title", "Document Title", SameAs("Title1")},
         {"SpeedButton11", "Link", "Link to an URL", SameAs("Link2")},
         {"ImageButton", "Image", "Inline Image", SameAs("Image1")},
         {"SpeedButton13", "U List", "Unordered List", SameAs("UnorderedList1")},
         {"SpeedButton14", "D List", "Definition List", SameAs("DefinitionList1")}},
        {{"SpeedButton15", "B", "Bold", SameAs("Bold1"), {.bold = true}},
         {"SpeedButton16", "i", "Italic", SameAs("Italic1"), {.bold = true, .serifItalic = true}},
         {"SpeedButton17", "Center", "Center", SameAs("Center1")}},
        {{"TestButton", "Test", "Test", SameAs("TestHTMLDocument1")}},
        {Picture("ExitButton", ExitPicture, "Exit", "FileExitItem")},
    };
}

// The headings run menu items and so take part in their handling of Shift. The comment buttons are
// written out because their captions differ from what they insert: the spaces keep the comment's
// text apart from its marks.
std::vector<TButtonGroup> CommonButtons()
{
    return {
        {{"SpeedButton24", "H1", "Heading Style 1", SameAs("Style11")},
         {"SpeedButton25", "H2", "Heading Style 2", SameAs("Style21")},
         {"SpeedButton26", "H3", "Heading Style 3", SameAs("Style31")},
         {"SpeedButton27", "H4", "Heading Style 4", SameAs("Style41")},
         {"SpeedButton28", "H5", "Heading Style 5", SameAs("Style51")},
         {"SpeedButton29", "H6", "Heading Style 6", SameAs("Style61")}},
        {CommonTag("SpeedButton23", "/A", "End Anchor"),
         CommonTag("SpeedButton89", "/P", "End Paragraph")},
        {CommonTag("SpeedButton3", "LI", "List Item"),
         CommonTag("SpeedButton1", "DT", "Definition Term"),
         CommonTag("SpeedButton2", "DD", "Definition Item")},
        {CommonTag("SpeedButton4", "DL", "Start Definition List"),
         CommonTag("SpeedButton5", "/DL", "End Definition List"),
         CommonTag("SpeedButton19", "UL", "Start Unordered List"),
         CommonTag("SpeedButton20", "/UL", "End Unordered List"),
         CommonTag("SpeedButton21", "OL", "Start Ordered List"),
         CommonTag("SpeedButton22", "/OL", "End Ordered List")},
        {{"StartCommentButton", "<!--", "Start Comment", Insert("<!-- ")},
         {"EndCommentButton", "-->", "End Comment", Insert(" -->")}},
        {CommonTag("SpeedButton90", "TR", "Table Row"),
         CommonTag("SpeedButton91", "TH", "Table Heading"),
         CommonTag("SpeedButton92", "TD", "Table Data")},
        {{"SpeedButton94", "Close", "Close the current window", SameAs("FileCloseItem")}},
    };
}

// clang-format on

} // namespace

// The names are the ones that the Options menu passes to Toggle. The extended bar has two lists,
// small letters and then capitals. The special bar covers the codes 161 to 191, which contain
// neither of the signs that Characters skips.
std::vector<TSpeedBarLayout> SpeedBars()
{
    return {
        {"Standard", {28, 28}, {StandardButtons()}},
        {"Common", {25, 21}, {CommonButtons()}},
        {"Extended", {19, 19}, {Letters(u'à'), Letters(u'À')}},
        {"Special", {19, 19}, {{Characters(u'¡', u'¿')}}},
    };
}
