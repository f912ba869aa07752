#pragma once

#include "editlib/text/Document.h"
#include "editlib/text/WordWrap.h"

#include <algorithm>

/// The text between two ends. Either may be the later one.
struct TSelection {
    TTextPos start;
    TTextPos end;

    bool IsEmpty() const { return start == end; }
    TTextPos First() const { return std::min(start, end); }
    TTextPos Last() const { return std::max(start, end); }
};

/// A document with a caret and a selection: all that editing means, without a window.
///
/// The caret need not be at an end of the selection, but an empty selection is always at the caret. Whoever
/// changes the document directly places the caret afterwards.
class TEditor {
public:
    /// The wrap settings may be shared with other editors, and must outlive this one.
    explicit TEditor(TWordWrap& wrap) : FWrap(wrap) {}

    TDocument& Document() { return FDocument; }
    const TDocument& Document() const { return FDocument; }
    const TLines& Lines() const { return FDocument.Lines(); }
    const TWordWrap& WordWrap() const { return FWrap; }

    const TTextPos& Caret() const { return FCaret; }
    const TSelection& Selection() const { return FSelection; }
    std::string SelectedText() const { return FDocument.Text(FSelection.First(), FSelection.Last()); }

    /// Places the caret and selects nothing.
    void SetCaret(TTextPos caret);
    void Select(TSelection selection, TTextPos caret);
    /// Moves the caret, and with it the end of the selection at which it stood.
    void ExtendSelection(const TTextPos& caret);
    void SelectAll();
    void SelectWordAtCaret();
    /// Selects what a search found. A hit may begin or end inside a cluster, such as an accent alone: the
    /// selection then covers the whole clusters that it touches, and the hit is kept apart for Replace.
    void SelectFound(TTextPos start, TTextPos end);
    /// What the search found that made the selection, until the selection changes.
    const std::optional<TSelection>& Found() const { return FFound; }

    /// Where the next forward search begins when a search or a replacement has placed the caret: after what
    /// it found or put in. Placing the caret anew forgets it, so that the search begins at the caret itself.
    const std::optional<TTextPos>& SearchStart() const { return FSearchStart; }
    void SetSearchStart(const std::optional<TTextPos>& start) { FSearchStart = start; }

    bool IsOverwriting() const { return FOverwrite; }
    void ToggleOverwrite() { FOverwrite = !FOverwrite; }

    /// Deletes the selection or, without one, the character or line break at the caret.
    void DeleteSelection();
    /// False at the start of the text, where it does nothing.
    bool Backspace();

    /// A typed character: its byte, LF, or the numeric entity that stands for it. It replaces the selection,
    /// or in overwrite mode the character at the caret. With word wrap on, a blank may become a line break.
    void InsertChar(std::string_view character);

    /// Replaces the selection by a text, less its CRs. A single character overwrites as a typed one does.
    /// With word wrap on, a text that makes the line too long starts a new one with the word that it begins,
    /// if a blank stands in front of that word.
    void InsertText(std::string_view text);

    /// Puts texts around the selection, each as an undo step, and leaves the caret after the opening one.
    void WrapTags(std::string_view opening, std::optional<std::string_view> closing);

    /// Replaces the selection by exactly these bytes, as one undo step, and leaves the caret after them.
    void Replace(std::string_view text);

    /// False when there is nothing to undo.
    bool Undo();

    /// Converts a Windows-1252 document to UTF-8 (TDocument::ConvertToUtf8), keeping the caret, the selection
    /// and the search start before the same characters.
    void ConvertToUtf8();
    /// Whether the document is to become UTF-8 before a text goes in place of the selection
    /// (TDocument::TakesUtf8From); or, with a closing text, before the two texts go around it.
    bool TakesUtf8From(std::string_view incoming, std::optional<std::string_view> closing = {}) const;
    /// Converts the document before a text that would make it UTF-8 goes in place of the selection.
    void PrepareFor(std::string_view incoming);

private:
    void SelectOverwritten();
    /// Gives the place of the line break that word wrap has added, if any.
    std::optional<TTextPos> ReplaceWithWordWrap(std::string_view text);

    TWordWrap& FWrap;
    TDocument FDocument;
    TTextPos FCaret{FDocument.Lines()};
    TSelection FSelection{FCaret, FCaret};
    std::optional<TTextPos> FSearchStart;
    std::optional<TSelection> FFound;
    bool FOverwrite = false;
};

std::string WithoutCarriageReturns(std::string_view text);
