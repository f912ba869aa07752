/*
 * Reshapes the selected lines by editing the document in place, line by line. The two list makers
 * share BuildList and differ in the callback that picks a tag for a line; it is called once per
 * line from top to bottom, and keeps what it has seen in its captured variables. Line numbers
 * taken from the selection at the start stay good because the edits inside the loops neither add
 * nor remove a line.
 */
#include "editlib/tools/BlockCommands.h"

namespace {

/// A line of nothing but blanks and tabs has none.
int Indentation(std::string_view line)
{
    const size_t first = line.find_first_not_of(" \t");
    return first == std::string_view::npos ? 0 : static_cast<int>(first);
}

// Works on a part of one line. `inTag` is shared by the calls of one run, so that a tag left open
// at the end of a line can go on in the next.
void StripTagsInRange(TDocument& document, const TTextPos& from, const TTextPos& to, bool& inTag)
{
    const std::string old = document.Text(from, to);
    const std::string kept = WithoutTags(old, inTag);
    if (kept != old) {
        document.Erase(from, to);
        document.Insert(from, kept);
    }
}

/// Puts what `itemTag` chooses before each selected line, and the element's tags around them all.
void BuildList(TEditor& editor, std::string_view tagName,
               const std::function<std::string_view(std::string_view line)>& itemTag)
{
    TDocument& document = editor.Document();
    const int first = editor.Selection().First().Line();
    const int last = editor.Selection().Last().Line();
    {
        const auto step = document.UndoStep();
        for (int line = first; line <= last; ++line) {
            if (const std::string_view tag = itemTag(document.Lines()[line]); !tag.empty())
                document.Insert(document.At(line, 0), tag);
        }
    }

    const int linesBefore = document.Lines().Count();
    editor.SetCaret(document.At(first, 0));
    editor.InsertText("<" + std::string(tagName) + ">\n");
    editor.SetCaret(document.LineEnd(last + document.Lines().Count() - linesBefore));
    editor.InsertText("\n</" + std::string(tagName) + ">\n");
}

} // namespace

bool StripTags(TEditor& editor)
{
    if (editor.Selection().IsEmpty())
        return false;

    TDocument& document = editor.Document();
    const TTextPos first = editor.Selection().First();
    const TTextPos last = editor.Selection().Last();
    const auto step = document.UndoStep();
    bool inTag = false;
    for (int line = first.Line(); line <= last.Line(); ++line) {
        StripTagsInRange(document, std::max(first, document.At(line, 0)),
                         std::min(last, document.LineEnd(line)), inTag);
    }
    document.Touch();
    editor.SetCaret(editor.Caret());
    return true;
}

void MakeList(TEditor& editor, std::string_view tagName)
{
    bool followsGap = true;
    int previousIndentation = 0;
    BuildList(editor, tagName, [&](std::string_view line) {
        const int indentation = Indentation(line);
        // The comparison is with the line before, not with the item: without hyphens, indentations
        // 0, 4, 2 give an item, its continuation and a new item.
        const bool isItem =
            !line.empty() && (followsGap || indentation <= previousIndentation || line[indentation] == '-');
        followsGap = line.empty();
        previousIndentation = indentation;
        return isItem ? "<LI>" : "";
    });
}

void MakeDefinitionList(TEditor& editor)
{
    std::optional<int> termIndentation;
    bool isTerm = true;
    BuildList(editor, "DL", [&](std::string_view line) {
        const int indentation = Indentation(line);
        if (!termIndentation && !line.empty())
            termIndentation = indentation;
        // A line indented less than the first keeps the kind of the line before: 2, 4, 0 give a
        // term and two descriptions.
        if (termIndentation && indentation >= *termIndentation)
            isTerm = indentation == *termIndentation;
        return line.empty() ? "" : isTerm ? "<DT>" : "<DD>";
    });
}

int AutoParagraph(TEditor& editor, const TAsk& ask)
{
    TDocument& document = editor.Document();
    const TLines& lines = document.Lines();
    const int first = editor.Selection().First().Line();
    const int last = editor.Selection().Last().Line();
    const auto step = document.UndoStep();
    int count = 0;
    for (int line = first; line <= last && line + 1 < lines.Count(); ++line) {
        if (lines[line].empty() || !lines[line + 1].empty())
            continue;
        editor.Select({document.LineEnd(line), document.At(line, 0)}, document.LineEnd(line));
        const TReply reply = ask("Insert Paragraph Tag?");
        // Tags added before the cancel stay in and are counted, and the caret still goes to the
        // start.
        if (reply == TReply::Cancel)
            break;
        if (reply == TReply::Yes) {
            document.Insert(document.LineEnd(line), "<P>");
            ++count;
        }
    }
    editor.SetCaret(document.At(0, 0));
    return count;
}
