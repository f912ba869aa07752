#pragma once

#include "platform/base/CodePage.h"
#include "platform/base/Text.h"

#include <optional>

/// Word wrap puts real line breaks into the text.
struct TWordWrap {
    bool isOn = false;
    int column = 68;
    /// Somebody has typed on a long line, so the next blank or tab becomes a line break.
    bool isPending = false;
};

/// The pieces into which a line is broken so that they end near the column: after a blank, a tab or ">", or
/// before "<". What has no such place stays long.
/// The column counts characters.
TStrings WrapLine(std::string_view line, int column, TCodePage codePage = TCodePage::Windows1252);

/// Where a line break goes when inserted text, from column `start` to `end`, has made a line too long: before
/// the word in which the inserted text begins, so that this word starts the next line. That needs a blank in
/// front of the word and more than blanks in front of that: a break never splits a word or leaves an empty
/// line. Nothing when there is no such place.
std::optional<int> BreakBeforeInsertion(std::string_view line, int start, int end);
