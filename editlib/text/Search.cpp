#include "editlib/text/Search.h"

namespace {

/// The columns at which one replacement after the other would find an occurrence.
void CollectHits(const TFinder& finder, std::string_view line, std::string_view replacement,
                 std::vector<int>& hits)
{
    hits.clear();
    std::string_view before;
    int replacedUpTo = 0;
    for (std::optional<int> hit = finder.Next(line, 0); hit;) {
        // Right behind a replacement, it is the new text that decides whether a word begins here.
        const std::string_view inFront = *hit == replacedUpTo ? before : line.substr(0, *hit);
        if (!finder.IsWholeWord(inFront, line, *hit)) {
            hit = finder.Next(line, *hit + 1);
            continue;
        }
        hits.push_back(*hit);
        before = replacement.empty() ? inFront : replacement.substr(replacement.rfind('\n') + 1);
        replacedUpTo = *hit + finder.Length();
        hit = finder.Next(line, replacedUpTo);
    }
}

} // namespace

TSearchResult SearchText(TEditor& editor, const TSearch& search, bool downward)
{
    const TTextPos caret = editor.Caret();
    if ((downward ? Next(caret) : Previous(caret)) == caret)
        return TSearchResult::NoTextLeft;

    // Text at a caret that the user placed is found; a hit that a search has just selected is not found
    // again.
    const std::optional<TTextPos> searchStart = editor.SearchStart();
    const TFinder finder(search);
    const std::optional<TTextPos> hit = downward
                                            ? finder.FindForward(editor.Lines(), searchStart.value_or(caret))
                                            : finder.FindBackward(editor.Lines(), caret);
    if (!hit) {
        editor.SetCaret(caret);
        editor.SetSearchStart(searchStart);
        return TSearchResult::NotFound;
    }
    editor.SelectFound(*hit, *hit + finder.Length());
    // The next occurrence may begin in the same cluster, as the second joiner of a family does.
    editor.SetSearchStart(
        *hit + CharacterLength(editor.Lines()[hit->Line()], hit->Column(), editor.Lines().CodePage()));
    return TSearchResult::Found;
}

void ReplaceSelection(TEditor& editor, std::string_view replacement)
{
    if (editor.Selection().IsEmpty())
        return;
    // What was found is replaced, and not the rest of the clusters that the selection shows it in, just as
    // Replace All replaces it.
    if (const std::optional<TSelection> found = editor.Found();
        found && found->First() >= editor.Selection().First() && found->Last() <= editor.Selection().Last())
        editor.Select(*found, found->First());
    editor.Replace(WithoutCarriageReturns(replacement));
    const TTextPos end = editor.Caret();
    editor.SetCaret(Previous(end));
    editor.SetSearchStart(end);
}

int ReplaceAll(TEditor& editor, const TSearch& search, std::string_view replacement)
{
    TDocument& document = editor.Document();
    const TFinder finder(search);
    const std::string text = WithoutCarriageReturns(replacement);

    TTextPos end = document.At(0, 0);
    int count = 0;
    std::vector<int> hits;
    for (int line = 0; line < document.Lines().Count(); ++line) {
        CollectHits(finder, document.Lines()[line], text, hits);
        if (hits.empty())
            continue;
        end = document.ReplaceEach(line, hits, finder.Length(), text);
        line = end.Line();
        count += static_cast<int>(hits.size());
    }
    editor.SetCaret(Previous(end));
    editor.SetSearchStart(end);
    return count;
}
