// Between a document and its file. Every byte but the line ends survives the trip, unless word wrap is on.
#pragma once

#include "editlib/text/Editor.h"
#include "platform/base/Files.h"

#include <functional>

/// Reading stops when the document has this many lines. Editing may go beyond it.
inline constexpr int LineLimit = 16200;
/// Nor does a document read more of a file than this many bytes: the line that goes beyond is left out. A
/// file so big is no page, and reading all of it could take all memory.
inline constexpr std::uintmax_t ByteLimit = std::uintmax_t{64} << 20;

/// `Refused`: the file is UTF-16 or UTF-32, which a document cannot hold, and nothing was read.
enum class TReadStatus { Complete, TooBig, Failed, Refused };

struct TReadResult {
    TReadStatus status = TReadStatus::Complete;
    /// The file holds more than was read, so saving over it would lose that.
    bool leftUnread = false;
    /// Of a refused file: "UTF-16" or "UTF-32".
    std::string_view unicodeForm;
    /// Nothing of the file went in, and the document was left alone: the file was refused, or its first line
    /// alone goes beyond the byte limit.
    bool tookNothing = false;
    /// Of a failed read, why, where more is known than that it failed: what the name leads to is no file.
    std::string failure;
};

/// Is told now and then how many lines have been read; when a file is opened, also how many in the end.
using TReadProgress = std::function<void(int lineCount)>;

/// Replaces the document by as much of the file as can be read, wrapped if word wrap is on, unless not one
/// line of it can be. The line ends are DOS when the file's first 512 bytes hold a CR. The code page is what
/// the file's start declares, or else follows from its bytes (CodePageOf). A UTF-16 or UTF-32 file is refused
/// and leaves the document alone.
TReadResult LoadFile(TEditor& editor, const TPath& path, const TReadProgress& progress);

/// Inserts the file's lines after the caret's line, as one undo step. A file of the other code page is
/// converted to the document's, and so is any text that is not UTF-8 going into a UTF-8 document, unless the
/// document is empty: then it takes the file's code page. A UTF-16 or UTF-32 file inserts nothing.
TReadResult InsertFile(TEditor& editor, const TPath& path, const TReadProgress& progress);

/// Writes every line with a line end, and marks the document saved. A Windows-1252 document that is due for
/// UTF-8 (TDocument::IsDueForUtf8) is written, and from then on edited, as UTF-8. Throws TFileError, and then
/// has changed neither the file nor the document.
void SaveFile(TEditor& editor, const TPath& path);
