#include "app/settings/History.h"

#include "app/settings/WorkDir.h"
#include "platform/base/CodePage.h"
#include "platform/base/FileWriter.h"

#include <algorithm>

namespace {

/// An older file may be in Windows-1252, and what is picked from it comes back as UTF-8.
bool IsSameEntry(std::string_view a, std::string_view b)
{
    return EqualsIgnoringCase(EncodeDocumentText(a), EncodeDocumentText(b));
}

} // namespace

TStrings LoadHistory(THistory history)
{
    return SplitLines(TryReadWholeFile(WorkDirFile(history.fileName)).value_or(""));
}

void AddToHistory(THistory history, std::string text)
{
    // A pasted text can hold line breaks, and is still one entry.
    std::ranges::replace_if(
        text, [](char c) { return c == '\r' || c == '\n'; }, ' ');

    const TPath path = WorkDirFileForWriting(history.fileName);
    TStrings entries = FileExists(path) ? SplitLines(ReadWholeFile(path)) : TStrings();
    if (std::ranges::none_of(entries, [&](const std::string& entry) { return IsSameEntry(entry, text); }))
        entries.push_back(std::move(text));
    WriteWholeFile(path, JoinLines(entries, "\r\n"));
}
