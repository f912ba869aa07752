#pragma once

#include "editlib/text/Editor.h"

/// An editor whose state is written as text: "|" is the caret, "[" the start and "]" the end of the
/// selection. Without a "|" the caret is at the "]", or else at the start of the text.
class TMarkedEditor : public TEditor {
public:
    explicit TMarkedEditor(std::string_view marked = {}, TCodePage codePage = TCodePage::Windows1252);

    /// The state in the same notation, always with its "|".
    std::string Marked() const;
    std::string Text() const;

    TWordWrap wrap;
};

/// A piece of text so many times over, such as a letter with hundreds of accents.
std::string Repeated(std::string_view piece, size_t times);
