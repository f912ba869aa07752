// How a line of HTML falls apart into coloured runs.
#pragma once

#include "editlib/text/Lines.h"

#include <map>
#include <string_view>

enum class TColorState { Text, Selection, Tag, Entity, Comment };
inline constexpr int ColorStateCount = 5;

struct TColorRun {
    TColorState state;
    int end; ///< the column after its last character
};

/// The run that begins at `start`, which is 0 or the end of another run, and lies inside the line.
/// Text that ends in ">" counts as the rest of a tag from the line before.
TColorRun NextColorRun(std::string_view line, int start);

/// Which lines hold the marks that open and close a comment. Comments are coloured by whole lines: from one
/// that opens a comment to one that closes it.
///
/// A minified page is one long line, and searching all of it again after each key would be slow. So each long
/// line remembers how far it has been searched, and after an edit only the bytes from the edit on are
/// searched.
class TCommentMarks {
public:
    /// Shorter lines are searched afresh: that is quick, and remembering every line of a long page would cost
    /// much memory.
    static constexpr size_t LongLine = 4096;

    explicit TCommentMarks(const TLines& lines) : FLines(lines) {}

    bool Opens(int line);
    bool Closes(int line);

    /// Must be told of every change to the text before it is asked again.
    void Forget(const TChange& change);

private:
    /// How far a line has been searched for one of the marks.
    struct TSearch {
        size_t clearTo = 0;          ///< no whole mark lies in front of it
        std::optional<size_t> found; ///< where the first mark begins
    };

    struct TLineMarks {
        TSearch opening;
        TSearch closing;
    };

    struct TMark;
    static const TMark Opening;
    static const TMark Closing;

    static bool Holds(std::string_view line, const TMark& mark, TSearch& search);
    static void Forget(const TMark& mark, TSearch& search, size_t column);

    const TLines& FLines;
    std::map<int, TLineMarks> FMarks;
};
