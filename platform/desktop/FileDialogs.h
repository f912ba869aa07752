#pragma once

#include "platform/base/Files.h"

class QWidget;

/// The filter of most dialogs that choose a document.
inline constexpr std::string_view DocumentFilter =
    "HTML files (*.htm)|*.htm|HTML 3 files (*.ht3)|*.ht3|Text files (*.txt)|*.txt|All files (*.*)|*.*";

struct TFileDialog {
    std::string_view title; ///< by default "Open" or "Save As"
    /// Pairs of a description and a pattern, all separated by "|". Letter case does not matter, "*.*" and
    /// "*.exe" match every file, and "*.htm" also matches ".html".
    std::string_view filter;
    TPath fileName;                    ///< the name to propose
    std::string_view defaultExtension; ///< added, in lower case, to a name that has none
    int helpContext = 0;               ///< with one, the dialog has a Help button
    std::string_view helpTopic;        ///< likewise, for a topic that has no number
    bool overwritePrompt = false;
};

// A dialog opens in the folder of the last choice, or in the current directory when that has changed since.
// Both give a full path, or nothing when cancelled, and wait as ShowModal does.
std::optional<TPath> ChooseFileToOpen(QWidget* owner, const TFileDialog& options);
std::optional<TPath> ChooseFileToSave(QWidget* owner, const TFileDialog& options);

/// True when there is no such file yet, or the user agrees to replace it. Enter alone keeps the file.
bool MayOverwrite(QWidget* owner, const TPath& path);
