/*
 * Moves a place through the text by bytes, clusters, words and lines. The word moves test single
 * bytes and may stop inside a cluster, so they end with ClampForward, while Clamp goes back to a
 * cluster's start. The limits of a column depend on its line, so the line is settled before the
 * column.
 */
#include "editlib/text/TextPos.h"

#include <algorithm>
#include <tuple>

// Bytes from 0x80 up are not among them, so accented letters count as part of a word.
bool IsDelimiter(char c)
{
    constexpr std::string_view delimiters = "\"\\\t +-=/~!(){}[]<>'?.,;:";
    return delimiters.find(c) != std::string_view::npos;
}

TTextPos::TTextPos(const TLines& lines, int line, int column) : FLines(&lines), FLine(line), FColumn(column)
{
    Clamp();
}

std::strong_ordering TTextPos::operator<=>(const TTextPos& other) const
{
    return FLine != other.FLine ? FLine <=> other.FLine : FColumn <=> other.FColumn;
}

size_t TTextPos::operator-(const TTextPos& earlier) const
{
    size_t count = FColumn;
    for (int line = earlier.FLine; line < FLine; ++line)
        count += FLines->Length(line) + 1;
    return count - earlier.FColumn;
}

TTextPos& TTextPos::operator+=(std::int64_t count)
{
    std::int64_t column = FColumn + count;
    while (column < 0 && FLine > 0)
        column += FLines->Length(--FLine) + 1;
    while (column > FLines->Length(FLine) && FLine + 1 < FLines->Count())
        column -= FLines->Length(FLine++) + 1;
    FColumn = static_cast<int>(std::clamp<std::int64_t>(column, Start(), FLines->Length(FLine)));
    return *this;
}

TTextPos& TTextPos::operator++()
{
    if (!AtLineEnd())
        FColumn = static_cast<int>(ClusterEnd(Text(), FColumn, FLines->CodePage()));
    else if (FLine + 1 < FLines->Count())
        std::tie(FLine, FColumn) = std::pair(FLine + 1, 0);
    return *this;
}

TTextPos& TTextPos::operator--()
{
    if (FColumn > Start())
        FColumn = static_cast<int>(ClusterStart(Text(), FColumn - 1, FLines->CodePage()));
    else if (FLine > 0)
        std::tie(FLine, FColumn) = std::pair(FLine - 1, FLines->Length(FLine - 1));
    return *this;
}

int TTextPos::CharacterColumn() const
{
    return FLines->CharactersBefore(FLine, FColumn);
}

bool TTextPos::AtStart() const
{
    return FLine == 0 && FColumn == Start();
}

void TTextPos::MoveLines(int count)
{
    // Counted before the line changes, since the column belongs to the old one.
    const int characters = CharacterColumn();
    FLine = std::clamp(FLine + count, 0, FLines->Count() - 1);
    FColumn = static_cast<int>(AfterClusters(Text(), Start(), characters, FLines->CodePage()));
}

void TTextPos::Home(bool wholeDocument)
{
    if (wholeDocument)
        FLine = 0;
    FColumn = Start();
}

void TTextPos::End(bool wholeDocument)
{
    if (wholeDocument)
        FLine = FLines->Count() - 1;
    FColumn = FLines->Length(FLine);
}

void TTextPos::Clamp()
{
    FLine = std::clamp(FLine, 0, FLines->Count() - 1);
    FColumn = std::clamp(FColumn, Start(), FLines->Length(FLine));
    FColumn = static_cast<int>(ClusterStart(Text(), FColumn, FLines->CodePage()));
}

void TTextPos::ToDelimiter()
{
    SkipForward(false);
    // A delimiter may carry an accent, which belongs to it: a word begins or ends after the whole cluster.
    ClampForward();
}

// In "ab, cd" the move from 0 skips the word to 2, then the delimiters to 4.
void TTextPos::NextWord()
{
    SkipForward(false);
    SkipForward(true);
    ClampForward();
}

void TTextPos::PrevWord()
{
    // From the end of a line the move starts on its last character.
    if (AtLineEnd() && FColumn > Start())
        FColumn = static_cast<int>(ClusterStart(Text(), FColumn - 1, FLines->CodePage()));
    // From column 3 of "ab cd" the blank is skipped to 2, then the word to 0.
    SkipBackward(true);
    SkipBackward(false);
    ClampForward();
}

void TTextPos::WordStart()
{
    if (!AtLineEnd() && IsDelimiter((*FLines)[FLine][FColumn]))
        ++FColumn;
    else
        SkipBackward(false);
    ClampForward();
}

void TTextPos::SkipForward(bool delimiters)
{
    while (!AtLineEnd() && IsDelimiter((*FLines)[FLine][FColumn]) == delimiters)
        ++FColumn;
}

void TTextPos::ClampForward()
{
    if (const auto start = static_cast<int>(ClusterStart(Text(), FColumn, FLines->CodePage()));
        start < FColumn)
        FColumn = static_cast<int>(ClusterEnd(Text(), start, FLines->CodePage()));
}

void TTextPos::SkipBackward(bool delimiters)
{
    // Stopping at Start and not at 0 keeps the position out of the byte order mark.
    while (FColumn > Start() && IsDelimiter((*FLines)[FLine][FColumn - 1]) == delimiters)
        --FColumn;
}
