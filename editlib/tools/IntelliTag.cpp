/*
 * Walks the document from its first line to its last, selects what matched, asks if the settings
 * require it, and inserts the tags. TRegexp matches an expression, and TFinder, through MatchText,
 * the other kinds of search. Both give a TMatch in columns of the line, so selecting and inserting
 * are the same for all.
 */
#include "editlib/tools/IntelliTag.h"

#include "editlib/text/Finder.h"
#include "editlib/tools/Regexp.h"

namespace {

/// The part of the line to show as selected, if the line is one of those sought.
std::optional<TMatch> MatchText(std::string_view line, const TFinder& finder, TLineSearch type)
{
    const int length = static_cast<int>(line.size());
    if (type == TLineSearch::Containing)
        return finder.Next(line, 0) ? std::optional(TMatch{0, length}) : std::nullopt;
    // An ending can begin at one column only: in a line of 10 bytes, a text of 3 must start at 7.
    const int column = type == TLineSearch::StartingWith ? 0 : length - finder.Length();
    return finder.MatchesAt(line, column) ? std::optional(TMatch{column, finder.Length()}) : std::nullopt;
}

void InsertTagsAtLine(TEditor& editor, int line, const IntelliTagSettings& settings)
{
    TDocument& document = editor.Document();
    const bool firstAtEnd = settings.insertAt == TTagPlace::EndOfLine;
    document.Insert(firstAtEnd ? document.LineEnd(line) : document.At(line, 0), settings.firstTag);
    // The line's end is asked for anew, since the first tag has moved it. A tag wanted at one
    // place only is firstTag, even at the end.
    if (settings.insertAt == TTagPlace::Both)
        document.Insert(document.LineEnd(line), settings.secondTag);
    document.Touch();
    editor.SetCaret(document.At(0, 0));
}

} // namespace

TIntelliTagResult InsertTagsAtMatchingLines(TEditor& editor, const IntelliTagSettings& settings,
                                            const TAsk& ask)
{
    const bool byExpression = settings.searchType == TLineSearch::Expression;
    // Compiled for a plain search too, where a failure does not matter. Past the check below, an
    // expression search has a value to dereference.
    const std::optional<TRegexp> regexp = TRegexp::Compile(settings.searchText, editor.Document().CodePage());
    if (byExpression && !regexp)
        return TIntelliTagResult::InvalidExpression;
    const TFinder finder({.text = settings.searchText, .matchCase = settings.caseSensitive});

    TDocument& document = editor.Document();
    const auto step = document.UndoStep();
    auto result = TIntelliTagResult::NotFound;
    // Counted from the end, the walk is not misled by a tag that holds a line break.
    for (int remaining = document.Lines().Count(); remaining > 0; --remaining) {
        const int line = document.Lines().Count() - remaining;
        const std::string_view text = document.Lines()[line];
        const auto match = byExpression ? regexp->Find(text) : MatchText(text, finder, settings.searchType);
        if (!match)
            continue;

        // Set by the match, not by an insertion: a run answered with No throughout still ends as
        // Finished.
        result = TIntelliTagResult::Finished;
        // An expression matches characters, which may end inside a cluster: the line shows the clusters that
        // the match touches.
        const TTextPos start = document.At(line, match->column);
        TTextPos end = document.At(line, 0) + (match->column + match->length);
        end.ClampForward();
        editor.Select({start, end},
                      settings.searchType == TLineSearch::StartingWith ? start : document.LineEnd(line));
        const TReply reply = settings.requireConfirmation
                                 ? ask("Found: " + settings.searchText + "\r\nInsert tags?")
                                 : TReply::Yes;
        if (reply == TReply::Cancel)
            return TIntelliTagResult::Cancelled;
        if (reply == TReply::Yes)
            InsertTagsAtLine(editor, line, settings);
    }
    return result;
}
