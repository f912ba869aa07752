/*
 * Turns text with marks into an editor's lines, caret and selection and back again, so that a test
 * can write a state and compare it as one string.
 */
#include "tests/editlib/MarkedText.h"

#include <map>

TMarkedEditor::TMarkedEditor(std::string_view marked, TCodePage codePage) : TEditor(wrap)
{
    TStrings lines(1);
    std::map<char, std::pair<size_t, size_t>> marks;
    for (const char c : marked) {
        if (c == '[' || c == ']' || c == '|')
            marks[c] = {lines.size() - 1, lines.back().size()};
        else if (c == '\n')
            lines.emplace_back();
        else
            lines.back() += c;
    }
    Document().Load(lines, TLineEnds::Unix, false, codePage);
    const auto at = [&](char mark) { return Document().At(marks[mark].first, marks[mark].second); };
    // A mark that is absent is created by marks[] as {0, 0}, so without brackets the selection and
    // the caret fall to the start of the text.
    Select({at('['), at(']')}, at(marks.contains('|') ? '|' : ']'));
}

std::string TMarkedEditor::Marked() const
{
    const TTextPos start = Document().At(0, 0);
    // The greatest offset comes first, so an insertion does not move the offsets still to come.
    std::multimap<size_t, char, std::greater<>> marks{{Caret() - start, '|'}};
    if (!Selection().IsEmpty())
        marks.insert({{Selection().start - start, '['}, {Selection().end - start, ']'}});
    std::string text = Text();
    for (const auto& [offset, mark] : marks)
        text.insert(offset, 1, mark);
    return text;
}

std::string TMarkedEditor::Text() const
{
    return Document().Text(Document().At(0, 0), Document().End());
}

std::string Repeated(std::string_view piece, size_t times)
{
    std::string text;
    for (size_t i = 0; i < times; ++i)
        text += piece;
    return text;
}
