#pragma once

#include "platform/base/CodePage.h"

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
    /// Nothing when the expression is invalid. In UTF-8 an element stands for a whole character: the
    /// expression and the lines are in the code page.
    static std::optional<TRegexp> Compile(std::string_view expression,
                                          TCodePage codePage = TCodePage::Windows1252);

    /// The leftmost match in a line.
    std::optional<TMatch> Find(std::string_view line) const;

private:
    enum class TRepeat { Once, Optional, Any };

    struct TElement {
        /// The characters up to code 255, and the ranges of those beyond.
        std::bitset<256> characters;
        std::vector<std::pair<char32_t, char32_t>> wide;
        bool isInverted = false; ///< as to the wide ones
        TRepeat repeat = TRepeat::Once;

        bool Fits(char32_t character) const;
    };

    std::vector<TElement> FElements;
    TCodePage FCodePage = TCodePage::Windows1252;
    bool FAtStart = false;
    bool FAtEnd = false;
};
