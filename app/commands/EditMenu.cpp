/*
 * Builds the Edit menu as a table whose rows hold a name, caption, keys, hint, command and, where
 * needed, a kind. Most rows hand a member function of the document to one of two local helpers,
 * which decide whether Repeat Last Markup takes note of it. The hidden rows exist for their keys:
 * they give the clipboard rows a second shortcut and tie Ctrl+1 to Ctrl+9 to the custom buttons.
 */
#include "app/commands/MarkupCommands.h"
#include "app/commands/ProgramLayout.h"
#include "app/mainwindow/MainForm.h"

using enum TItemKind;

// Row names are keys and not just labels. SameAs finds CutItem, CopyItem and PasteItem by name
// from the hidden rows, and the standard speed bar names these and Undo1 as well, so a renamed row
// must be renamed there too.
TMenuItem EditMenu()
{
    // For rows that become the last markup, such as Paste. OnDocument makes them do nothing
    // without an active document, but they are recorded even then. The request must be a member
    // function without arguments or result.
    const auto recorded = [](void (TMDIChild::*request)()) { return Recorded(OnDocument(request)); };
    // For rows that must not displace the last markup: after Paste and then Find Next, Ctrl+R
    // still pastes.
    const auto unrecorded = [](void (TMDIChild::*request)()) { return Unrecorded(OnDocument(request)); };
    // Its row is unrecorded, since otherwise the repeat would itself become the last markup and
    // take the place of the command that it should run.
    const THandler repeat = [](TMainForm& form) { form.Commands().RepeatLastMarkup(); };
    // clang-format off
    return Menu("Edit1", "&Edit", "", {
        {"Undo1", "&Undo", "Ctrl+Z", "Undo the last operation", unrecorded(&TMDIChild::Undo)},
        {"RepeatLastMarkup1", "&Repeat Last Markup", "Ctrl+R", "Repeat the last markup command", Unrecorded(repeat)},
        Separator("N5"),
        {"CutItem", "Cu&t", "Ctrl+X", "Cut to clipboard", recorded(&TMDIChild::CutToClipboard), NeedsDocument},
        {"CopyItem", "&Copy", "Ctrl+C", "Copy to clipboard", recorded(&TMDIChild::CopyToClipboard), NeedsDocument},
        {"PasteItem", "&Paste", "Ctrl+V",
         "Paste from clipboard", recorded(&TMDIChild::PasteFromClipboard), NeedsDocument},
        {"HiddenCut", "HiddenCut", "Shift+Del", "", SameAs("CutItem"), Hidden},
        {"HiddenCopy", "HiddenCopy", "Ctrl+Ins", "", SameAs("CopyItem"), Hidden},
        {"HiddenPaste", "HiddenPaste", "Shift+Ins", "", SameAs("PasteItem"), Hidden},
        {"HiddenCust11", "HiddenCust1", "Ctrl+1", "", CustomButton(1), Hidden},
        {"HiddenCust21", "HiddenCust2", "Ctrl+2", "", CustomButton(2), Hidden},
        {"HiddenCust31", "HiddenCust3", "Ctrl+3", "", CustomButton(3), Hidden},
        {"HiddenCust41", "HiddenCust4", "Ctrl+4", "", CustomButton(4), Hidden},
        {"HiddenCust51", "HiddenCust5", "Ctrl+5", "", CustomButton(5), Hidden},
        {"HiddenCust61", "HiddenCust6", "Ctrl+6", "", CustomButton(6), Hidden},
        {"HiddenCust71", "HiddenCust7", "Ctrl+7", "", CustomButton(7), Hidden},
        {"HiddenCust81", "HiddenCust8", "Ctrl+8", "", CustomButton(8), Hidden},
        {"HiddenCust91", "HiddenCust9", "Ctrl+9", "", CustomButton(9), Hidden},
        Separator("N6"),
        {"ClearAll1", "Clear &All", "Ctrl+Del", "Clear the editor window", recorded(&TMDIChild::ClearAll)},
        {"Delete1", "&Delete", "", "Delete the selected text", recorded(&TMDIChild::DeleteSelection)},
        {"SelectAll2", "&Select All", "", "Select all the text in the editor window", recorded(&TMDIChild::SelectAll)},
        Separator("N7"),
        {"Find1", "&Find...", "Ctrl+F", "Search for text in this file", unrecorded(&TMDIChild::Find)},
        {"Replace1", "&Replace...", "", "Replace text in this file", unrecorded(&TMDIChild::Replace)},
        {"Next1", "Find &Next", "F3",
         "Find the next match from the previous search", unrecorded(&TMDIChild::FindNext)},
        {"RemoveHTMLTags1", "Re&move HTML Tags", "",
         "Remove HTML Tags from the selected text", recorded(&TMDIChild::StripTags)},
        {"IntelligentTagInsert1", "&Intelligent Tag Insert...", "",
         "Add tags to lines of the document based on specified criteria", unrecorded(&TMDIChild::IntelligentTagInsert)},
        {"AutoParagraphFormat1", "&Auto Paragraph Format...", "",
         "Insert tags to automatically format paragraphs for the selected text", unrecorded(&TMDIChild::AutoParagraph)},
        {"ConvertEntitiestoCharacters1", "Convert &Entities to Characters...", "",
         "Convert HTML entities to the ASCII character equivalent", unrecorded(&TMDIChild::ConvertEntities)},
        {"ConvertCharacterstoEntities1", "Convert C&haracters to Entities...", "",
         "Convert special ASCII characters to the equivalent HTML entities", unrecorded(&TMDIChild::ConvertChars)},
    });
    // clang-format on
}
