// Tools that reshape the selected lines. Each run is one undo step, but for the two tags around a list, which
// are a step each.
#pragma once

#include "editlib/text/Editor.h"
#include "editlib/tools/Question.h"

/// Removes the tags inside the selection. False when nothing is selected.
bool StripTags(TEditor& editor);

/// Puts "<LI>" before each line that begins an item, and the lines into an element such as "UL". A line that
/// is indented more than the one before continues its item, unless it starts with a hyphen.
void MakeList(TEditor& editor, std::string_view tagName);

/// Lines that are indented like the first become terms, and those indented more become descriptions.
void MakeDefinitionList(TEditor& editor);

/// Offers to append "<P>" to each selected line that an empty one follows. Returns the number appended.
int AutoParagraph(TEditor& editor, const TAsk& ask);
