#include "editlib/text/UndoLog.h"

void UndoLogEntry::Undo(TLines& lines) const
{
    if (const auto* inserted = std::get_if<UndoLogInsert>(&edit))
        lines.Erase(line, column, inserted->count);
    else
        lines.Insert(line, column, std::get<UndoLogDelete>(edit).text);
}

TUndoLog::TStep::TStep(TUndoLog& log) : FLog(log)
{
    if (log.FOpenSteps++ == 0)
        log.FStepStart = log.FEntries.size();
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
