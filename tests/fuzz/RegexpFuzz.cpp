// The input is an expression and, after a line break, a line to search. In either code page a match must lie
// inside the line, and in UTF-8 it must not begin or end inside a character.
#include "editlib/tools/Regexp.h"
#include "platform/base/Text.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::string_view firstLine = TakeLine(input);
    // In a block of its own, so that reading past either end is noticed.
    const std::vector<char> expression(firstLine.begin(), firstLine.end());

    for (const TCodePage codePage : {TCodePage::Windows1252, TCodePage::Utf8}) {
        const std::optional<TRegexp> regexp =
            TRegexp::Compile({expression.data(), expression.size()}, codePage);
        const std::optional<TMatch> match = regexp ? regexp->Find(input) : std::nullopt;
        if (!match)
            continue;
        const auto end = static_cast<size_t>(match->column + match->length);
        if (match->column < 0 || match->length < 0 || end > input.size() ||
            CharacterStart(input, match->column, codePage) != static_cast<size_t>(match->column) ||
            CharacterStart(input, end, codePage) != end)
            std::abort();
    }
    return 0;
}
