#include "editlib/text/Document.h"

#include <algorithm>
#include <limits>

namespace {

/// The text of the first lines, `size` bytes of it or all.
std::string Start(const TLines& lines, size_t size)
{
    std::string start(lines[0].substr(0, size));
    for (int line = 1; line < lines.Count() && start.size() < size; ++line)
        start.append("\n").append(lines[line].substr(0, size - start.size()));
    return start;
}

/// What a page declares, and the start that was read for it, given a function that gives the first bytes of
/// the page, as many as it is asked for or all. Most heads are short: more of the page is joined only when
/// the start leaves it open. Nothing beyond the reach is looked at.
template <typename TStart>
std::pair<TDeclaration, std::string> DeclarationOf(const TStart& pageStart)
{
    constexpr size_t mostHeads = 4096;
    std::string start = pageStart(mostHeads);
    TDeclaration declaration = DeclaredCodePage(start);
    if (!declaration.isSettled && start.size() >= mostHeads) {
        start = pageStart(DeclarationReach);
        declaration = DeclaredCodePage(start);
    }
    if (!declaration.isSettled && start.size() >= DeclarationReach)
        declaration = {std::nullopt, true, start.size()};
    return {declaration, std::move(start)};
}

} // namespace

std::string TDocument::Text(const TTextPos& from, const TTextPos& to) const
{
    return FLines.Text(from.Line(), from.Column(), to - from);
}

void TDocument::Load(TStrings lines, TLineEnds lineEnds, bool isAltered, TCodePage codePage)
{
    FLines.Assign(std::move(lines), codePage);
    FUndoLog.Clear();
    FLineEnds = lineEnds;
    SetDirty(FDirty || isAltered);
    NoteTextWithoutHistory();
}

TTextPos TDocument::Insert(const TTextPos& at, std::string_view text)
{
    FLines.Insert(at.Line(), at.Column(), text);
    FUndoLog.Push({at.Line(), at.Column(), UndoLogInsert{text.size()}});
    FDirty = FDirty || !text.empty();
    NoteBytes(text);
    FollowDeclaration({at.Line(), at.Column()});
    return at + std::ssize(text);
}

void TDocument::Erase(const TTextPos& from, const TTextPos& to)
{
    if (from == to)
        return;
    const size_t count = to - from;
    std::string erased = Text(from, to);
    NoteBytes(erased);
    FUndoLog.Push({from.Line(), from.Column(), UndoLogDelete{std::move(erased)}});
    FLines.Erase(from.Line(), from.Column(), count);
    FDirty = true;
    FollowDeclaration({from.Line(), from.Column()});
}

TTextPos TDocument::ReplaceEach(int line, std::span<const int> columns, int length, std::string_view text)
{
    const std::string_view old = FLines[line];
    const auto breaksInText = static_cast<int>(std::ranges::count(text, '\n'));
    const auto afterLastBreak = static_cast<int>(text.size() - (text.rfind('\n') + 1));

    // Each record holds the place that its hit has once those before it are replaced.
    int recordLine = line;
    int recordColumn = columns.front();
    int copiedUpTo = columns.front();
    std::string replaced;
    replaced.reserve(columns.back() - columns.front() + columns.size() * text.size());
    for (const int column : columns) {
        replaced.append(old, copiedUpTo, column - copiedUpTo).append(text);
        recordColumn += column - copiedUpTo;
        copiedUpTo = column + length;

        const auto step = UndoStep();
        NoteBytes(old.substr(column, length));
        FUndoLog.Push({recordLine, recordColumn, UndoLogDelete{std::string(old.substr(column, length))}});
        FUndoLog.Push({recordLine, recordColumn, UndoLogInsert{text.size()}});
        recordLine += breaksInText;
        recordColumn = (breaksInText > 0 ? 0 : recordColumn) + afterLastBreak;
    }

    NoteBytes(text);
    FLines.Erase(line, columns.front(), copiedUpTo - columns.front());
    FLines.Insert(line, columns.front(), replaced);
    FDirty = true;
    FollowDeclaration({line, columns.front()});
    return At(recordLine, recordColumn);
}

std::optional<TTextPos> TDocument::Undo()
{
    if (FUndoLog.IsEmpty())
        return std::nullopt;
    const TTextPos start = FUndoLog.UndoStep(FLines);
    FDirty = !FUndoLog.IsEmpty() || FDirtyWhenAllUndone;
    FollowDeclaration({0, 0}); // a step may have touched lines above its start
    return start;
}

void TDocument::SetLineEnds(TLineEnds lineEnds)
{
    FLineEnds = lineEnds;
    SetDirty(true);
}

void TDocument::SetDirty(bool dirty)
{
    FDirty = dirty;
    if (dirty || FUndoLog.IsEmpty())
        FDirtyWhenAllUndone = dirty;
}

void TDocument::MarkSaved()
{
    FUndoLog.Clear();
    SetDirty(false);
    NoteTextWithoutHistory();
}

bool TDocument::DeclaresUtf8() const
{
    return ReadDeclaration().first.codePage == TCodePage::Utf8;
}

std::pair<TDeclaration, TDocument::TPlace> TDocument::ReadDeclaration() const
{
    const auto [declaration, start] = DeclarationOf([this](size_t size) { return Start(FLines, size); });
    if (!declaration.isSettled)
        return {declaration, {std::numeric_limits<int>::max(), 0}};
    const std::string_view settled = std::string_view(start).substr(0, declaration.length);
    const size_t lineStart = settled.rfind('\n') + 1; // 0 when there is no line break
    return {
        declaration,
        {static_cast<int>(std::ranges::count(settled, '\n')), static_cast<int>(settled.size() - lineStart)}};
}

bool TDocument::TakesUtf8From(const TTextPos& from, const TTextPos& to, std::string_view incoming) const
{
    if (FLines.CodePage() != TCodePage::Windows1252)
        return false;
    const size_t before = from - At(0, 0);
    // The start of the page as it will be after the edit.
    const auto edited = [&](size_t size) {
        std::string start = Start(FLines, std::min(before, size));
        start.append(incoming.substr(0, size - start.size()));
        if (start.size() < size)
            start += FLines.Text(to.Line(), to.Column(), std::min(End() - to, size - start.size()));
        return start;
    };
    return DeclarationOf(edited).first.codePage == TCodePage::Utf8;
}

void TDocument::ConvertToUtf8()
{
    if (CanChangeCodePage()) {
        FLines.SetCodePage(TCodePage::Utf8);
        FIsDueForUtf8 = false;
        return;
    }
    // Part of the edit that made the page declare UTF-8, so that one Undo gives back the bytes of both.
    const TUndoLog::TStep step(FUndoLog, true);
    FUndoLog.Push({0, 0, UndoLogCodePage{FLines.CodePage()}});
    for (int line = 0; line < FLines.Count(); ++line) {
        if (IsAscii(FLines[line]))
            continue;
        std::string bytes(FLines[line]);
        const std::string converted = FromCodePage(bytes, TCodePage::Windows1252);
        FLines.Erase(line, 0, bytes.size());
        FLines.Insert(line, 0, converted);
        FUndoLog.Push({line, 0, UndoLogDelete{std::move(bytes)}});
        FUndoLog.Push({line, 0, UndoLogInsert{converted.size()}});
    }
    FLines.SetCodePage(TCodePage::Utf8);
    FIsDueForUtf8 = false;
    FDirty = true;
}

void TDocument::FollowDeclaration(TPlace edited)
{
    // An edit from the place where the declaration was settled on cannot change it. On a minified page
    // that place lies early on its one line, and a key at the line's end need not read its start again.
    if (FLines.CodePage() != TCodePage::Windows1252 || edited >= FDeclarationEnd)
        return;
    const auto [declaration, end] = ReadDeclaration();
    FDeclarationEnd = end;
    FIsDueForUtf8 = declaration.codePage == TCodePage::Utf8;
    // Where no byte changes, nothing else has to know.
    if (FIsDueForUtf8 && CanChangeCodePage())
        ConvertToUtf8();
}

void TDocument::NoteTextWithoutHistory()
{
    FDeclarationEnd = {std::numeric_limits<int>::max(), 0};
    FIsDueForUtf8 = false;
    FOnlyAscii.reset();
}

void TDocument::NoteBytes(std::string_view bytes)
{
    if (FOnlyAscii != false && !IsAscii(bytes))
        FOnlyAscii = false;
}

bool TDocument::CanChangeCodePage()
{
    if (FLines.CodePage() != TCodePage::Windows1252)
        return false;
    // Any byte beyond ASCII in the history went through the text or the notes above.
    if (!FOnlyAscii) {
        FOnlyAscii = true;
        for (int line = 0; line < FLines.Count() && *FOnlyAscii; ++line)
            FOnlyAscii = IsAscii(FLines[line]);
    }
    return *FOnlyAscii;
}
