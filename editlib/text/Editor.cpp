/*
 * Carries out editing requests on a document and keeps the caret, the selection and the search
 * state in step with it. Typed, pasted and wrapping text reaches the document through Replace,
 * which exchanges the selection for the new bytes and then places the caret by the position that
 * Insert returns. Placing the caret ends in Select, which also decides what search state survives.
 * Word wrap runs after the text is in, and conversion to UTF-8 remaps the stored positions itself,
 * because byte columns change under them.
 */
#include "editlib/text/Editor.h"

void TEditor::SetCaret(TTextPos caret)
{
    Select({caret, caret}, caret);
}

void TEditor::Select(TSelection selection, TTextPos caret)
{
    caret.Clamp();
    FCaret = caret;
    // Every call forgets the search start, even one that moves nothing, so SetSearchStart has to
    // come after the caret is placed.
    FSearchStart.reset();
    const TSelection selected = selection.IsEmpty() ? TSelection{caret, caret} : selection;
    // The ends are compared in text order, so the hit survives when only the caret moves or the
    // two ends trade places.
    if (selected.First() != FSelection.First() || selected.Last() != FSelection.Last())
        FFound.reset();
    FSelection = selected;
}

void TEditor::SelectFound(TTextPos start, TTextPos end)
{
    TTextPos first = start;
    first.Clamp();
    TTextPos last = end;
    last.ClampForward();
    Select({first, last}, first);
    // Set after Select, which would clear it again when the selected range changes.
    FFound = TSelection{start, end};
}

void TEditor::ExtendSelection(const TTextPos& caret)
{
    // With an empty selection both ends are at the caret, so the end moves and the start stays as
    // the anchor. A caret that stands at neither end moves the start.
    TSelection selection = FSelection;
    (FCaret == selection.end ? selection.end : selection.start) = caret;
    Select(selection, caret);
}

void TEditor::SelectAll()
{
    Select({FDocument.At(0, 0), FDocument.End()}, FDocument.At(0, 0));
}

void TEditor::SelectWordAtCaret()
{
    TSelection word{FCaret, FCaret};
    word.start.WordStart();
    word.end.ToDelimiter();
    Select(word, word.end);
}

void TEditor::DeleteSelection()
{
    const TTextPos first = FSelection.First();
    FDocument.Erase(first, FSelection.IsEmpty() ? Next(first) : FSelection.Last());
    SetCaret(first);
}

bool TEditor::Backspace()
{
    if (FCaret.AtStart())
        return false;
    // An empty selection follows the caret back, so that DeleteSelection removes the one character
    // there. Any other selection stays as it is and is deleted whole.
    Select(FSelection, Previous(FCaret));
    DeleteSelection();
    return true;
}

void TEditor::InsertChar(std::string_view character)
{
    // Typing arms the wrap a few characters early, to leave room for the word that is being typed.
    constexpr int roomForWord = 6;
    if (FWrap.isOn && character != "\n") {
        // With a wrap column of 80, a line of 74 characters arms the wrap, and the next blank or
        // tab goes in as a line break. The flag outlasts this call, since that blank may come many
        // characters later.
        if (FWrap.column >= roomForWord &&
            Lines().CharactersAfter(FCaret.Line(), 0) >= FWrap.column - roomForWord)
            FWrap.isPending = true;
        if (FWrap.isPending && (character == " " || character == "\t")) {
            FWrap.isPending = false;
            character = "\n";
        }
    }
    SelectOverwritten();
    Replace(character);
}

void TEditor::InsertText(std::string_view text)
{
    const std::string inserted = WithoutCarriageReturns(text);
    if (ClusterCount(inserted, 0, inserted.size(), FDocument.CodePage()) == 1)
        SelectOverwritten();
    ReplaceWithWordWrap(inserted);
}

void TEditor::WrapTags(std::string_view opening, std::optional<std::string_view> closing)
{
    // The closing text goes in first, so that the start of the selection stays where it is, unless a
    // word-wrap break has gone in before it.
    TTextPos first = FSelection.First();
    if (closing) {
        SetCaret(FSelection.Last());
        const std::optional<TTextPos> lineBreak = ReplaceWithWordWrap(WithoutCarriageReturns(*closing));
        // A break at or before the start can only be on the same line, so the start moves down one
        // line and loses the columns in front of the break: with a break at column 4, column 10
        // becomes column 6.
        if (lineBreak && *lineBreak <= first)
            first = FDocument.At(first.Line() + 1, first.Column() - lineBreak->Column());
    }
    SetCaret(first);
    ReplaceWithWordWrap(WithoutCarriageReturns(opening));
}

void TEditor::Replace(std::string_view text)
{
    const auto step = FDocument.UndoStep();
    const TTextPos first = FSelection.First();
    FDocument.Erase(first, FSelection.Last());
    TTextPos end = FDocument.Insert(first, text);
    // Bytes that join what follows into one cluster leave the end inside it. Without this step,
    // Select would clamp the caret back to the front of that cluster.
    end.ClampForward();
    SetCaret(end);
}

bool TEditor::Undo()
{
    const std::optional<TTextPos> start = FDocument.Undo();
    if (start)
        SetCaret(*start);
    return start.has_value();
}

void TEditor::SelectOverwritten()
{
    // At a line end nothing is selected, so overwriting never swallows the line break.
    if (FOverwrite && FSelection.IsEmpty() && !FCaret.AtLineEnd())
        FSelection.end = Next(FCaret);
}

std::optional<TTextPos> TEditor::ReplaceWithWordWrap(std::string_view text)
{
    const TTextPos first = FSelection.First();
    Replace(text);
    const int line = first.Line();
    if (!FWrap.isOn || Lines().CharactersAfter(line, 0) <= FWrap.column)
        return std::nullopt;
    // Only the line where the insertion began is examined. If the text went on to further lines,
    // all the rest of this one counts as inserted.
    const int end = FCaret.Line() == line ? FCaret.Column() : Lines().Length(line);
    const std::optional<int> column = BreakBeforeInsertion(Lines()[line], first.Column(), end);
    if (!column)
        return std::nullopt;
    // The break is an undo step of its own, even inside a request that makes one step of all that it does,
    // so that one Undo takes away just the break, and the next one the text.
    const TTextPos lineBreak = FDocument.At(line, *column);
    // Measured before the break shifts the caret. With the caret at column 84 and the break at 78,
    // it lands 6 behind the start of the new line.
    const auto behind = static_cast<std::int64_t>(FCaret - lineBreak);
    FDocument.EndUndoStep();
    SetCaret(FDocument.Insert(lineBreak, "\n") + behind);
    FDocument.EndUndoStep();
    return lineBreak;
}

std::string WithoutCarriageReturns(std::string_view text)
{
    std::string result(text);
    std::erase(result, '\r');
    return result;
}

void TEditor::ConvertToUtf8()
{
    if (FDocument.CodePage() != TCodePage::Windows1252)
        return;
    // In Windows-1252 a column is also the number of characters in front of it.
    const auto converted = [this](const TTextPos& at) {
        // Reads the line after its conversion: a caret behind the last letter of "café" goes from
        // column 4 to 5, since the é now takes two bytes.
        const std::string_view line = FDocument.Lines()[at.Line()];
        return FDocument.At(at.Line(), static_cast<int>(PrefixLength(line, at.Column(), TCodePage::Utf8)));
    };
    FDocument.ConvertToUtf8();
    // Assigned directly, because Select would drop the hit and the search start, which are still
    // to be mapped.
    FCaret = converted(FCaret);
    FSelection = {converted(FSelection.start), converted(FSelection.end)};
    if (FFound)
        FFound = TSelection{converted(FFound->start), converted(FFound->end)};
    if (FSearchStart)
        FSearchStart = converted(*FSearchStart);
}

bool TEditor::TakesUtf8From(std::string_view incoming, std::optional<std::string_view> closing) const
{
    const TTextPos first = FSelection.First();
    const TTextPos last = FSelection.Last();
    if (!closing)
        return FDocument.TakesUtf8From(first, last, incoming);
    // Beyond the reach of a declaration, the rest of the selection makes no difference.
    const TTextPos selected = std::min(last, first + static_cast<std::int64_t>(DeclarationReach));
    const std::string wrapped =
        std::string(incoming) + FDocument.Text(first, selected) + std::string(*closing);
    return FDocument.TakesUtf8From(first, last, wrapped);
}

// Replace and InsertText do not make this check themselves, so it has to run before them.
void TEditor::PrepareFor(std::string_view incoming)
{
    if (TakesUtf8From(incoming))
        ConvertToUtf8();
}
