#pragma once

#include "editlib/text/Lines.h"

#include <compare>
#include <cstdint>

/// The characters that end a word.
bool IsDelimiter(char c);

/// A place in the text, always between clusters (what a reader takes for one character) and after a byte
/// order mark. Every move ends inside the text, and a line break counts as one character (and one byte). An
/// edit does not move it: after one, set it anew or Clamp it.
class TTextPos {
public:
    explicit TTextPos(const TLines& lines, int line = 0, int column = 0);

    int Line() const { return FLine; }
    int Column() const { return FColumn; }
    bool AtLineEnd() const { return FColumn == FLines->Length(FLine); }
    /// At the start of the text, where nothing lies in front of it.
    bool AtStart() const;
    /// The number of clusters in front of it on its line.
    int CharacterColumn() const;

    bool operator==(const TTextPos&) const = default;
    std::strong_ordering operator<=>(const TTextPos& other) const;

    /// The number of bytes from an earlier position to this one.
    size_t operator-(const TTextPos& earlier) const;

    /// Moves by bytes, as over a text that has just been put in; the end must lie between characters.
    TTextPos& operator+=(std::int64_t count);
    TTextPos& operator-=(std::int64_t count) { return *this += -count; }
    /// Over one whole cluster.
    TTextPos& operator++();
    TTextPos& operator--();

    /// Keeps the number of characters in front of it, cut to a shorter line and not remembered beyond it.
    void MoveLines(int count);
    void Home(bool wholeDocument);
    void End(bool wholeDocument);
    void Clamp();
    /// Inside a cluster it goes to the cluster's end instead, as after a text that was put in front of an
    /// accent and took it.
    void ClampForward();

    // The word moves never leave the line.
    void ToDelimiter();
    void NextWord();
    void PrevWord();
    /// On a delimiter this is the column after it.
    void WordStart();

private:
    std::string_view Text() const { return (*FLines)[FLine]; }
    int Start() const { return FLines->LineStart(FLine); }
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

/// The position one character further on, or back.
inline TTextPos Next(TTextPos position)
{
    return ++position;
}

inline TTextPos Previous(TTextPos position)
{
    return --position;
}
