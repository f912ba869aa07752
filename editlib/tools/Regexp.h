#pragma once

#include <bitset>
#include <optional>
#include <string_view>
#include <vector>

struct TMatch {
    int column;
    int length;
};

/// The small expression dialect of Intelligent Tag Insertion; help/expressions.md describes it.
/// A search takes time in proportion to the expression's length times the line's, whatever they hold.
class TRegexp {
public:
    /// Nothing when the expression is invalid.
    static std::optional<TRegexp> Compile(std::string_view expression);

    /// The leftmost match in a line.
    std::optional<TMatch> Find(std::string_view line) const;

private:
    enum class TRepeat { Once, Optional, Any };

    struct TElement {
        std::bitset<256> characters;
        TRepeat repeat = TRepeat::Once;
    };

    std::vector<TElement> FElements;
    bool FAtStart = false;
    bool FAtEnd = false;
};
