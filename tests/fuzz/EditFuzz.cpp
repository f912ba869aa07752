// The input chooses a run of edits and tools, which are made once in each code page. The caret and the
// selection stay at the starts of characters, where clusters start they also end, and undoing all the edits
// must give back the starting bytes.
#include "editlib/text/Clusters.h"
#include "editlib/text/Search.h"
#include "editlib/tools/BlockCommands.h"
#include "editlib/tools/EntityConversion.h"
#include "editlib/tools/IntelliTag.h"
#include "tests/editlib/MarkedText.h"

#include <cstdint>
#include <cstdlib>

using namespace std::literals;

namespace {

// Turns the input into decisions, one byte for each, so that the same input leads to the same run.
// It only views the bytes, which must outlive it.
class TChoices {
public:
    explicit TChoices(std::span<const uint8_t> bytes) : FBytes(bytes) {}

    bool AnyLeft() const { return FNext < FBytes.size(); }
    // The limit must not be 0. Byte 200 with limit 21 gives 11, and results above 255 cannot come
    // up. Once the input is used up the answer is 0, so an edit already begun can still finish.
    int Below(size_t limit) { return AnyLeft() ? static_cast<int>(FBytes[FNext++] % limit) : 0; }
    bool Flag() { return Below(2) != 0; }

    std::string Text()
    {
        // The array below holds views, so these two strings are static to outlive it. This one is
        // a single letter under 300 accents, a cluster of 601 bytes.
        static const std::string accents = "e" + Repeated("\xCC\x81", 300);
        // An odd number of flag halves, so that one is left without a partner.
        static const std::string flags = Repeated("\xF0\x9F\x87\xA9", 41);
        // The sv on the null character gives it a length of 1; as a plain literal it would be read
        // as an empty text. Some entries are valid in one code page only, or are parts of a
        // cluster that may join what stands beside them.
        const std::string_view texts[] = {"a",
                                          " ",
                                          "\n",
                                          "<B>",
                                          "&lt;",
                                          "\xE9",
                                          "\r",
                                          "\0"sv,
                                          "a\n\n -b",
                                          "",
                                          "long words here",
                                          "\xC3\xA9",
                                          "€ x",
                                          "😀",
                                          "&eacute;",
                                          "<meta charset=utf-8>",
                                          accents,
                                          flags,
                                          "\xCC\x81",
                                          "\xF0\x9F\x87\xAA",
                                          "👨\u200D👩\u200D👧",
                                          "\u200D",
                                          "क्ष"};
        return std::string(texts[Below(std::size(texts))]);
    }

    TTextPos Place(const TDocument& document)
    {
        const int line = Below(document.Lines().Count());
        // The added 1 lets the place be the end of the line, and keeps the limit above 0 on an
        // empty line.
        return document.At(line, Below(document.Lines().Length(line) + 1));
    }

private:
    std::span<const uint8_t> FBytes;
    size_t FNext = 0;
};

void Edit(TEditor& editor, TWordWrap& wrap, TChoices& choose)
{
    const TDocument& document = editor.Document();
    const TAsk ask = [&choose](const std::string&) { return static_cast<TReply>(choose.Below(3)); };
    // Chosen before the action, so a step spends its first byte here even if the action uses no
    // text.
    const std::string text = choose.Text();
    switch (choose.Below(21)) {
    case 0: editor.SetCaret(choose.Place(document)); break;
    case 1: editor.ExtendSelection(choose.Place(document)); break;
    // The two places come in any order and the caret may lie outside them; the selection must
    // still pass the checks in EditOnce.
    case 2: editor.Select({choose.Place(document), choose.Place(document)}, editor.Caret()); break;
    // The first byte only, which in UTF-8 can be the beginning of a character without its rest.
    case 3: editor.InsertChar(text.substr(0, 1)); break;
    case 4: editor.InsertText(text); break;
    case 5: editor.WrapTags(text, choose.Text()); break;
    case 6: editor.DeleteSelection(); break;
    case 7: editor.Backspace(); break;
    case 8: editor.ToggleOverwrite(); break;
    case 9: editor.Undo(); break;
    case 10: wrap = {.isOn = choose.Flag(), .column = choose.Below(30)}; break;
    case 11: SearchText(editor, {text, choose.Flag(), choose.Flag()}, choose.Flag()); break;
    case 12: ReplaceSelection(editor, text); break;
    case 13: ReplaceAll(editor, {text, choose.Flag(), choose.Flag()}, choose.Text()); break;
    case 14: StripTags(editor); break;
    case 15: choose.Flag() ? MakeList(editor, "UL") : MakeDefinitionList(editor); break;
    case 16: AutoParagraph(editor, ask); break;
    case 17: choose.Flag() ? ConvertCharsToEntities(editor, ask) : ConvertEntitiesToChars(editor, ask); break;
    case 18: editor.SelectWordAtCaret(); break;
    case 19: {
        // As the edit window takes a text of the program: a page that it makes declare UTF-8 becomes UTF-8.
        const auto step = editor.Document().UndoStep();
        editor.PrepareFor(text);
        // The code page is read after PrepareFor, which may have changed it; the text must be
        // converted to the page as it is now. The step held above makes both changes one undo.
        editor.InsertText(ToCodePage(text, document.CodePage()));
        break;
    }
    default:
        // Adding 1 gives the searches 1 to 4 and the places 1 to 3, so 0 is not passed for either.
        InsertTagsAtMatchingLines(editor,
                                  {static_cast<TLineSearch>(1 + choose.Below(4)), text,
                                   static_cast<TTagPlace>(1 + choose.Below(3)), choose.Text(), choose.Text()},
                                  ask);
    }
}

/// Inside the text, and at the start of a character.
bool IsInside(const TDocument& document, const TTextPos& position)
{
    // A position passes if At gives the same one back for its line and column.
    return position == document.At(position.Line(), position.Column());
}

/// The cluster that ends where another begins, read forward, is the one that begins there when looked for
/// from any of its characters.
bool StartsAndEndsAgree(std::string_view line, TCodePage codePage)
{
    for (size_t start = 0; start < line.size();) {
        const size_t end = ClusterEnd(line, start, codePage);
        // A cluster that is empty would keep the loop here for ever, and one that runs past the
        // line would be read out of bounds.
        if (end <= start || end > line.size())
            return false;
        // For an e with a two-byte accent the cluster is 0 to 3, and looking back from 0 and from
        // 1 must both lead to 0.
        for (size_t at = start; at < end; at += CharacterLength(line, at, codePage)) {
            if (ClusterStart(line, at, codePage) != start)
                return false;
        }
        start = end;
    }
    return true;
}

/// A UTF-8 document may hold bytes that begin no character, when its start declares it UTF-8.
void EditOnce(std::span<const uint8_t> input, TCodePage codePage)
{
    // The lines contain a tag, an entity, an empty line, a null and a CR, so the tools have
    // something to work on from the first edit. The s keeps the text after the null.
    const TStrings original =
        codePage == TCodePage::Windows1252
            ? TStrings{"<P>a caf\xE9 &amp; a", "", "  nul\0 and CR\r"s, "last"}
            : TStrings{"<P>a caf\xC3\xA9 &amp; \xE2\x82\xAC", "", "  nul\0 \xE9 CR\r"s, "😀 last"};
    TWordWrap wrap;
    TEditor editor(wrap);
    TDocument& document = editor.Document();
    document.Load(original, TLineEnds::Unix, false, codePage);

    constexpr size_t largest = 20'000; // replacing can multiply the text
    // The choices start afresh in each code page. The size is checked between edits, so a single
    // one may still go past the limit.
    for (TChoices choose(input); choose.AnyLeft() && document.End() - document.At(0, 0) < largest;) {
        Edit(editor, wrap, choose);
        const TSelection& selection = editor.Selection();
        // An empty selection has to sit at the caret. The abort is what makes the fuzzer keep the
        // input as a failure.
        if (!IsInside(document, editor.Caret()) || !IsInside(document, selection.start) ||
            !IsInside(document, selection.end) || (selection.IsEmpty() && selection.start != editor.Caret()))
            std::abort();
    }
    // This has to come before the undoing, which brings back the original lines.
    for (int line = 0; line < document.Lines().Count(); ++line) {
        if (!StartsAndEndsAgree(document.Lines()[line], codePage))
            std::abort();
    }
    while (editor.Undo()) {
    }
    // Text has no line break after the last line and JoinLines does, hence the added one. An edit
    // that left no undo step, or restored too little, shows up here.
    if (document.Text(document.At(0, 0), document.End()) + "\n" != JoinLines(original))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // An empty input makes no edits, but still checks that the loaded text comes back unchanged.
    for (const TCodePage codePage : {TCodePage::Windows1252, TCodePage::Utf8})
        EditOnce({data, size}, codePage);
    return 0;
}
