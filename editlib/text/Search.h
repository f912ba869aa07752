// Find and replace, as they move the caret and change the text.
#pragma once

#include "editlib/text/Editor.h"
#include "editlib/text/Finder.h"

enum class TSearchResult {
    Found,      ///< the occurrence is selected, with the caret at its start
    NotFound,   ///< nothing is selected any more
    NoTextLeft, ///< the caret is at that end of the document already
};

/// Looks for the next occurrence from the caret on (or from the editor's search start, after a search or a
/// replacement), or for the last one that ends before the caret.
TSearchResult SearchText(TEditor& editor, const TSearch& search, bool downward);

/// Replaces the selection, if there is one, and leaves the caret one character before the new text's end; the
/// next downward search starts right after the new text. Never adds a word-wrap break.
void ReplaceSelection(TEditor& editor, std::string_view replacement);

/// Replaces every occurrence in the document, each as an undo step of its own, and returns their number.
int ReplaceAll(TEditor& editor, const TSearch& search, std::string_view replacement);
