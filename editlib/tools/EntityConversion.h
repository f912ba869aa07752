// Both tools walk the whole document, ask about each occurrence, make one undo step, and leave the caret at
// the start. They answer false when there was nothing to ask about.
#pragma once

#include "editlib/text/Editor.h"
#include "editlib/tools/Question.h"

/// Offers the characters from code 161 up.
bool ConvertCharsToEntities(TEditor& editor, const TAsk& ask);

bool ConvertEntitiesToChars(TEditor& editor, const TAsk& ask);
