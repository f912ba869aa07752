#pragma once

#include "editlib/text/Clusters.h"
#include "platform/base/CodePage.h"
#include "platform/base/Text.h"

#include <limits>
#include <optional>

/// What has to be shown anew after some edits: from a place in the text to the end of `lastLine`.
struct TChange {
    /// The last line when lines were added or removed, so that all below have moved.
    static constexpr int ToTheEnd = std::numeric_limits<int>::max();

    int firstLine = 0;
    int firstColumn = 0;
    int lastLine = ToTheEnd;
    /// When only the first line changed: how many bytes at its end are as they were.
    int unchangedTail = 0;
};

/// The text of a document: at least one line, each without its line end. A line may hold any byte but LF.
///
/// Lines and columns count from 0, and must lie inside the text. In the texts that go in and out, LF is the
/// line break. Columns count bytes; the code page says where a character begins. What a reader takes for one
/// character, and what the caret steps over, is a grapheme cluster (see Clusters.h).
class TLines {
public:
    int Count() const { return static_cast<int>(FLines.size()); }
    int Length(int line) const { return static_cast<int>(FLines[line].size()); }
    std::string_view operator[](int line) const { return FLines[line]; }
    TCodePage CodePage() const { return FCodePage; }
    /// Where the text of a line begins: after the byte order mark that may stand first in a UTF-8 document.
    /// The mark stays first, unseen and untouched.
    int LineStart(int line) const
    {
        return line == 0 && FCodePage == TCodePage::Utf8 && FLines[0].starts_with(Utf8ByteOrderMark)
                   ? static_cast<int>(Utf8ByteOrderMark.size())
                   : 0;
    }
    /// The number of clusters from a column to the end of the line, or from its start to a column. The
    /// column must lie between clusters.
    int CharactersAfter(int line, int column) const;
    int CharactersBefore(int line, int column) const;

    /// `count` bytes from a place on.
    std::string Text(int line, int column, size_t count) const;

    void Assign(TStrings lines, TCodePage codePage);
    /// Only where the text reads the same in either code page: while it is plain ASCII, or while it is being
    /// converted.
    void SetCodePage(TCodePage codePage) { FCodePage = codePage; }
    void Insert(int line, int column, std::string_view text);
    void Erase(int line, int column, size_t count);

    /// Everything that has changed since the last call.
    std::optional<TChange> TakeChange();

private:
    void NoteChange(int line, int column, int lastLine, int unchangedTail = 0);

    /// The last count in front of a column, from which the next one on the same line goes on. On a minified
    /// page the caret stays on one long line, and counting it afresh for each key would be slow.
    struct TCount {
        int line = -1;
        int column = 0;
        int clusters = 0;
    };

    /// Counts at places at least CountStride bytes apart along one line, from its start on, so that a count
    /// behind an edit, or a step back, reads no more than that of a long line, in any script.
    struct TCountMarks {
        int line = -1;
        std::vector<TCount> marks;
    };
    static constexpr int CountStride = 1024;

    TStrings FLines{1};
    TCodePage FCodePage = TCodePage::Windows1252;
    std::optional<TChange> FChange;
    mutable TCount FCounted;
    mutable TCountMarks FCountMarks;
};
