#pragma once

#include "editlib/text/Lines.h"

#include <compare>
#include <cstdint>

/// The characters that end a word.
bool IsDelimiter(char c);

/// A place in the text. Every move ends inside the text, and a line break counts as one character.
/// An edit does not move it: after one, set it anew or Clamp it.
class TTextPos {
public:
    explicit TTextPos(const TLines& lines, int line = 0, int column = 0);

    int Line() const { return FLine; }
    int Column() const { return FColumn; }
    bool AtLineEnd() const { return FColumn == FLines->Length(FLine); }

    bool operator==(const TTextPos&) const = default;
    std::strong_ordering operator<=>(const TTextPos& other) const;

    /// The number of characters from an earlier position to this one.
    size_t operator-(const TTextPos& earlier) const;

    TTextPos& operator+=(std::int64_t count);
    TTextPos& operator-=(std::int64_t count) { return *this += -count; }
    TTextPos& operator++() { return *this += 1; }
    TTextPos& operator--() { return *this -= 1; }

    /// The column is cut to a shorter line, and not remembered beyond it.
    void MoveLines(int count);
    void Home(bool wholeDocument);
    void End(bool wholeDocument);
    void Clamp();

    // The word moves never leave the line.
    void ToDelimiter();
    void NextWord();
    void PrevWord();
    /// On a delimiter this is the column after it.
    void WordStart();

private:
    void SkipForward(bool delimiters);
    void SkipBackward(bool delimiters);

    const TLines* FLines;
    int FLine;
    int FColumn;
};

inline TTextPos operator+(TTextPos position, std::int64_t count)
{
    return position += count;
}
