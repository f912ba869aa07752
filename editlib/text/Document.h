#pragma once

#include "editlib/text/UndoLog.h"

#include <span>
#include <utility>

enum class TLineEnds { Dos, Unix };

/// The text with its history. It knows no caret and no window.
///
/// Once it is loaded, every change to the text is recorded, so Undo always restores the exact bytes.
class TDocument {
public:
    TDocument() = default;
    TDocument(const TDocument&) = delete; // positions point at its lines

    const TLines& Lines() const { return FLines; }
    TTextPos At(int line, int column) const { return TTextPos(FLines, line, column); }
    TTextPos LineEnd(int line) const { return At(line, FLines.Length(line)); }
    TTextPos End() const { return LineEnd(FLines.Count() - 1); }
    std::string Text(const TTextPos& from, const TTextPos& to) const;

    /// Replaces the whole text and forgets the history. `isAltered`: the lines are not those of the file.
    void Load(TStrings lines, TLineEnds lineEnds, bool isAltered,
              TCodePage codePage = TCodePage::Windows1252);
    TCodePage CodePage() const { return FLines.CodePage(); }
    bool IsEmpty() const { return FLines.Count() == 1 && FLines.Length(0) == 0; }
    /// Only while it is empty.
    void SetCodePage(TCodePage codePage) { FLines.SetCodePage(codePage); }

    /// Whether the text declares UTF-8 as a page, by what its start says (DeclaredCodePage).
    bool DeclaresUtf8() const;
    /// A Windows-1252 document that has come to declare UTF-8 becomes UTF-8. Where that changes no byte, of
    /// the text or of its history, it is UTF-8 at once; otherwise it is due for ConvertToUtf8.
    bool IsDueForUtf8() const { return FIsDueForUtf8; }
    /// Whether a Windows-1252 document should be UTF-8 before a text goes in, so that the text keeps its
    /// characters: the page, with the text in place of what lies from `from` to `to`, declares UTF-8. A
    /// declaration that arrives where it does not count converts nothing, however it arrives.
    bool TakesUtf8From(const TTextPos& from, const TTextPos& to, std::string_view incoming) const;
    /// Makes a Windows-1252 document UTF-8, converting every character, as part of the newest undo step,
    /// which Undo takes back byte for byte. Columns then count other bytes: whoever holds positions maps
    /// them.
    void ConvertToUtf8();

    /// Inserts any bytes, LF as a line break, and returns their end.
    TTextPos Insert(const TTextPos& at, std::string_view text);
    void Erase(const TTextPos& from, const TTextPos& to);

    /// Replaces `length` characters at each of the ascending columns of one line, as one undo step for each,
    /// but in a single pass over the line. Returns the end of the last replacement.
    TTextPos ReplaceEach(int line, std::span<const int> columns, int length, std::string_view text);

    /// Makes the edits during the result's life one undo step.
    [[nodiscard]] TUndoLog::TStep UndoStep() { return TUndoLog::TStep(FUndoLog); }
    /// What is recorded next begins an undo step of its own, even inside an open one.
    void EndUndoStep() { FUndoLog.EndStep(); }

    /// Takes the newest step back and returns where it began; nothing when there is none.
    std::optional<TTextPos> Undo();

    TLineEnds LineEnds() const { return FLineEnds; }
    void SetLineEnds(TLineEnds lineEnds);

    bool IsDirty() const { return FDirty; }
    /// Setting it says that the document differs from its file in a way that no Undo takes back.
    void SetDirty(bool dirty);
    /// Counts as modified, like after an edit, although the text is the same.
    void Touch() { FDirty = true; }
    void MarkSaved();

    std::optional<TChange> TakeChange() { return FLines.TakeChange(); }

private:
    /// A line and a column, which compare in the order of the text.
    using TPlace = std::pair<int, int>;

    /// Notes whether a Windows-1252 document has come to declare UTF-8, after an edit from a place on.
    void FollowDeclaration(TPlace edited);
    /// What the text declares, and the place up to which the text settled that.
    std::pair<TDeclaration, TPlace> ReadDeclaration() const;
    bool CanChangeCodePage();
    /// After the history has been forgotten.
    void NoteTextWithoutHistory();
    /// Of bytes that go into the text or the history.
    void NoteBytes(std::string_view bytes);

    TLines FLines;
    TUndoLog FUndoLog;
    TLineEnds FLineEnds = TLineEnds::Dos;
    bool FDirty = false;
    bool FDirtyWhenAllUndone = false;
    /// Neither the text nor its history holds a byte beyond ASCII: they read the same in both code pages.
    /// Found out from the text when first needed, since only Windows-1252 documents need it.
    std::optional<bool> FOnlyAscii;
    /// Where what the text declares was last settled: an edit from there on changes nothing in front of it.
    TPlace FDeclarationEnd{std::numeric_limits<int>::max(), 0};
    bool FIsDueForUtf8 = false;
};
