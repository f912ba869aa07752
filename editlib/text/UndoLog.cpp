/*
 * Takes edits back by doing the opposite, newest first, since an entry's place holds only for the
 * text as it was right after that edit.
 */
#include "editlib/text/UndoLog.h"

void UndoLogEntry::Undo(TLines& lines) const
{
    if (const auto* inserted = std::get_if<UndoLogInsert>(&edit))
        lines.Erase(line, column, inserted->count);
    else if (const auto* deleted = std::get_if<UndoLogDelete>(&edit))
        lines.Insert(line, column, deleted->text);
    else
        lines.SetCodePage(std::get<UndoLogCodePage>(edit).codePage);
}

TUndoLog::TStep::TStep(TUndoLog& log, bool carriesOn) : FLog(log)
{
    // With 3 records, a step that carries on starts at 2, so the next Push finds 3 > 2 and joins
    // the newest step.
    if (log.FOpenSteps++ == 0)
        log.FStepStart = log.FEntries.size() - (carriesOn && !log.FEntries.empty() ? 1 : 0);
}

void TUndoLog::Push(UndoLogEntry entry)
{
    entry.continued = FOpenSteps > 0 && FEntries.size() > FStepStart;
    FEntries.push_back(std::move(entry));
}

TTextPos TUndoLog::UndoStep(TLines& lines)
{
    for (;;) {
        const UndoLogEntry entry = std::move(FEntries.back());
        FEntries.pop_back();
        entry.Undo(lines);
        if (!entry.continued)
            return TTextPos(lines, entry.line, entry.column);
    }
}
