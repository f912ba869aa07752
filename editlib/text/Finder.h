#pragma once

#include "editlib/text/TextPos.h"

#include <array>

struct TSearch {
    std::string text;
    bool matchCase = false; ///< otherwise A to Z equal a to z
    bool wholeWord = false;
};

/// Finds the occurrences of a text, which never span lines. An empty text has none.
class TFinder {
public:
    explicit TFinder(const TSearch& search);

    int Length() const { return static_cast<int>(FPattern.size()); }

    /// The first occurrence that starts at or after a position. It may begin inside a cluster, as an accent
    /// alone does.
    std::optional<TTextPos> FindForward(const TLines& lines, const TTextPos& from) const;
    /// The last occurrence that ends at or before a position.
    std::optional<TTextPos> FindBackward(const TLines& lines, const TTextPos& limit) const;

    /// The column of the first occurrence in a line at or after `from`, whole word or not.
    std::optional<int> Next(std::string_view line, int from) const;
    bool MatchesAt(std::string_view line, int column) const;

    /// Whether the occurrence at a column passes the whole-word test, if there is one. `before` is the text
    /// that stands in front of it.
    bool IsWholeWord(std::string_view before, std::string_view line, int column) const;

private:
    unsigned char Folded(char c) const { return FFolded[static_cast<unsigned char>(c)]; }

    std::string FPattern;
    bool FWholeWord;
    std::array<unsigned char, 256> FFolded;
    /// Horspool's table: how far the search may move on when this byte lies under the pattern's last.
    std::array<int, 256> FSkip;
};
