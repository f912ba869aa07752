#pragma once

#include "platform/base/Text.h"

struct TNewDocument {
    bool includeHtml = true;
    bool includeBody = true;
    bool includeHead = true;
    bool includeAuthorAndDate = true;
    std::string title;
    std::string url;
    TStrings comment;
    std::string author;
    std::string date;
};

/// The skeleton of a new document. Each piece is to be inserted by itself: lower-casing starts afresh with
/// each, so a stray "<" in one line of the comment does not reach the next.
TStrings NewDocumentPieces(const TNewDocument& document);
