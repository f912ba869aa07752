// The input is an expression and, after a line break, a line to search. A match must lie inside the line.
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

    const std::optional<TRegexp> regexp = TRegexp::Compile({expression.data(), expression.size()});
    const std::optional<TMatch> match = regexp ? regexp->Find(input) : std::nullopt;
    if (match &&
        (match->column < 0 || match->length < 0 || match->column + match->length > std::ssize(input)))
        std::abort();
    return 0;
}
