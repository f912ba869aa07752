// Intelligent Tag Insertion: adds tags to every line that a search finds.
#pragma once

#include "editlib/text/Editor.h"
#include "editlib/tools/Question.h"

enum class TLineSearch { StartingWith = 1, EndingWith, Containing, Expression };
enum class TTagPlace { StartOfLine = 1, EndOfLine, Both };

/// The texts are in the document's code page.
struct IntelliTagSettings {
    TLineSearch searchType = TLineSearch::StartingWith;
    std::string searchText;
    TTagPlace insertAt = TTagPlace::Both;
    std::string firstTag;
    std::string secondTag; ///< goes after the line when the first goes before it and both are wanted
    bool requireConfirmation = true;
    bool caseSensitive = false; ///< an expression always is
};

enum class TIntelliTagResult { InvalidExpression, NotFound, Cancelled, Finished };

/// One run is one undo step. It asks only when the settings require confirmation.
TIntelliTagResult InsertTagsAtMatchingLines(TEditor& editor, const IntelliTagSettings& settings,
                                            const TAsk& ask);
