// The edit window's HTML tools: their questions and their closing words.

#include "editlib/tools/BlockCommands.h"
#include "editlib/tools/EntityConversion.h"
#include "editlib/window/IntelliTagDialog.h"
#include "editlib/window/SharedSettings.h"
#include "editlib/window/SuperEdit.h"

// Returns false and leaves the scroll position alone when StripTags reports false.
bool TSuperEdit::EvStripTags()
{
    if (!StripTags(Editor()))
        return false;
    ScrollToCaret();
    return true;
}

void TSuperEdit::EvMakeList(std::string_view tagName)
{
    MakeList(Editor(), tagName);
    ScrollToCaret();
}

void TSuperEdit::EvDList()
{
    MakeDefinitionList(Editor());
    ScrollToCaret();
}

bool TSuperEdit::EvAutoP()
{
    const std::string caption = "Auto Paragraph Format";
    if (Editor().Lines().Count() < 2) {
        ShowBox({"No text selected", caption, TBoxIcon::Error});
        return false;
    }
    const bool confirmEach = ShowBox({"Confirm Paragraph Tag Insertions?", caption, TBoxIcon::Question,
                                      TBoxButtons::YesNo}) == TBoxAnswer::Yes;
    // With AlwaysYes no question comes up between insertions. Otherwise the callback from Asking
    // puts each question the tool raises to the user.
    const int count = AutoParagraph(Editor(), confirmEach ? Asking(caption) : AlwaysYes);
    ScrollToCaret();
    ShowBox({std::to_string(count) + " Paragraph Tags Inserted", caption, TBoxIcon::Information});
    return true;
}

bool TSuperEdit::EvIntelliTag()
{
    // Accepted settings are stored before the search runs, so the next dialog opens with them even
    // if the search text is empty or the expression turns out invalid. A dismissed dialog changes
    // nothing.
    if (TIntelliTagDialog dialog(this, SharedSettings().intelliTag); dialog.ShowModal())
        SharedSettings().intelliTag = dialog.Settings();
    else
        return false;
    // A copy, so that the conversion below does not write one document's code page back into the
    // shared settings.
    IntelliTagSettings settings = SharedSettings().intelliTag;
    if (settings.searchText.empty())
        return false;
    // Kept from before the conversion, because the closing boxes show it directly, without the
    // FromDocument step that Asking applies to its questions.
    const std::string sought = settings.searchText;
    // The dialog is shared by documents of either code page, so what it holds is converted for this one.
    for (std::string* text : {&settings.searchText, &settings.firstTag, &settings.secondTag})
        *text = ToDocument(*text);

    const TIntelliTagResult result =
        InsertTagsAtMatchingLines(Editor(), settings, Asking("Intelligent Search", TBoxIcon::None));
    if (result == TIntelliTagResult::InvalidExpression) {
        ShowBox({"Invalid regular expression.", "Error", TBoxIcon::Error});
    } else if (result == TIntelliTagResult::NotFound) {
        ShowBox({sought, "Not Found"});
    } else if (result == TIntelliTagResult::Finished) {
        ScrollToCaret();
        ShowBox({sought, "No More Occurrences"});
    }
    return false;
}

void TSuperEdit::EvConvertChars()
{
    FinishConversion(ConvertCharsToEntities(Editor(), Asking("Found Character")));
}

void TSuperEdit::EvConvertEntities()
{
    FinishConversion(ConvertEntitiesToChars(Editor(), Asking("Found Entity")));
}

void TSuperEdit::FinishConversion(bool foundAny)
{
    // Scrolls even when nothing was found, and before the box opens, so that the caret's place is
    // in view behind it.
    ScrollToCaret();
    if (!foundAny)
        ShowBox({"No entities found.", "Convert Entities", TBoxIcon::Information});
}

TAsk TSuperEdit::Asking(const std::string& caption, TBoxIcon icon)
{
    // The caption is captured by value because the callback outlives this call. It also holds
    // `this`, so it must not be used once the window is gone.
    return [this, caption, icon](const std::string& question) {
        // The tool asks in the middle of its work, so the place in question has to be scrolled
        // into view first.
        ScrollToCaret();
        switch (ShowBox({FromDocument(question), caption, icon, TBoxButtons::YesNoCancel})) {
        case TBoxAnswer::Yes: return TReply::Yes;
        case TBoxAnswer::No: return TReply::No;
        // Any answer but Yes or No, such as a dismissed box, counts as Cancel.
        default: return TReply::Cancel;
        }
    };
}
