/*
 * Searches line by line for a pattern, which therefore cannot match across a line break. The
 * constructor prepares tables for folding case and for skipping ahead; the forward search uses
 * both, while the backward search tries column after column. Both confirm a hit with MatchesAt and
 * then IsWholeWord.
 */
#include "editlib/text/Finder.h"

TFinder::TFinder(const TSearch& search)
    : FPattern(search.matchCase ? search.text : LowerCase(search.text)), FWholeWord(search.wholeWord)
{
    for (int code = 0; code < 256; ++code) {
        const char c = static_cast<char>(code);
        FFolded[code] = search.matchCase ? c : LowerCaseChar(c);
    }
    FSkip.fill(Length());
    // The last byte is left out, as its skip would be 0 and Next would stand still. For "abcab"
    // the skips are a 1, b 3, c 2, and 5 for other bytes.
    for (int i = 0; i + 1 < Length(); ++i)
        FSkip[Folded(FPattern[i])] = Length() - 1 - i;
    // Gives a capital the skip of its small letter, so that Next can look up bytes of the line
    // unfolded.
    for (int code = 0; code < 256; ++code)
        FSkip[code] = FSkip[FFolded[code]];
}

std::optional<TTextPos> TFinder::FindForward(const TLines& lines, const TTextPos& from) const
{
    for (int line = from.Line(); line < lines.Count(); ++line) {
        const std::string_view text = lines[line];
        for (auto hit = Next(text, line == from.Line() ? from.Column() : 0); hit;
             hit = Next(text, *hit + 1)) {
            if (IsWholeWord(text.substr(0, *hit), text, *hit))
                return TTextPos(lines, line) + *hit;
        }
    }
    return std::nullopt;
}

std::optional<TTextPos> TFinder::FindBackward(const TLines& lines, const TTextPos& limit) const
{
    for (int line = limit.Line(); line >= 0; --line) {
        const std::string_view text = lines[line];
        const int end = line == limit.Line() ? limit.Column() : lines.Length(line);
        // A hit must end at or before the limit: with a limit of 10 and a pattern of 3 bytes,
        // column 7 is tried first.
        for (int column = end - Length(); column >= 0; --column) {
            if (MatchesAt(text, column) && IsWholeWord(text.substr(0, column), text, column))
                return TTextPos(lines, line) + column;
        }
    }
    return std::nullopt;
}

std::optional<int> TFinder::Next(std::string_view line, int from) const
{
    if (FPattern.empty())
        return std::nullopt;
    const int last = Length() - 1;
    const auto lastByte = static_cast<unsigned char>(FPattern.back());
    // `end` is where the pattern's last byte would lie, and the line's byte there decides how far
    // to move on.
    for (int end = from + last; end < std::ssize(line); end += FSkip[static_cast<unsigned char>(line[end])]) {
        if (Folded(line[end]) == lastByte && MatchesAt(line, end - last))
            return end - last;
    }
    return std::nullopt;
}

bool TFinder::MatchesAt(std::string_view line, int column) const
{
    if (FPattern.empty() || column < 0 || column + Length() > std::ssize(line))
        return false;
    for (const char c : FPattern) {
        if (Folded(line[column++]) != static_cast<unsigned char>(c))
            return false;
    }
    return true;
}

bool TFinder::IsWholeWord(std::string_view before, std::string_view line, int column) const
{
    // Needs a column where the pattern has matched, since substr throws beyond the end of the
    // line.
    const std::string_view after = line.substr(column + Length());
    return !FWholeWord ||
           ((before.empty() || IsDelimiter(before.back())) && (after.empty() || IsDelimiter(after.front())));
}
