// How a line of HTML falls apart into coloured runs.
#pragma once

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

/// Comments are coloured by whole lines: from one that opens a comment to one that closes it.
bool OpensComment(std::string_view line);
bool ClosesComment(std::string_view line);
