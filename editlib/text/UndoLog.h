#pragma once

#include "editlib/text/TextPos.h"

#include <deque>
#include <variant>

struct UndoLogInsert {
    size_t count;
};

struct UndoLogDelete {
    std::string text;
};

/// The code page that the text had before it was converted.
struct UndoLogCodePage {
    TCodePage codePage;
};

struct UndoLogEntry {
    int line;
    int column;
    std::variant<UndoLogInsert, UndoLogDelete, UndoLogCodePage> edit;
    bool continued = false; ///< the record below this one belongs to the same step

    void Undo(TLines& lines) const;
};

/// The edits that can be taken back, newest on top. There is no redo.
class TUndoLog {
public:
    /// While one of these lives, all that is recorded makes one step. They may nest.
    class TStep {
    public:
        /// `carriesOn`: the step is part of the newest one, which Undo then takes back with it.
        explicit TStep(TUndoLog& log, bool carriesOn = false);
        TStep(const TStep&) = delete;
        ~TStep() { --FLog.FOpenSteps; }

    private:
        TUndoLog& FLog;
    };

    /// What is recorded next begins a step of its own, even while a step is open.
    void EndStep() { FStepStart = FEntries.size(); }

    bool IsEmpty() const { return FEntries.empty(); }
    void Clear() { FEntries.clear(); }
    void Push(UndoLogEntry entry);

    /// Takes the newest step back, and returns where it began. The log must not be empty.
    TTextPos UndoStep(TLines& lines);

private:
    std::deque<UndoLogEntry> FEntries;
    int FOpenSteps = 0;
    size_t FStepStart = 0; ///< the number of records when the outermost step was opened
};
