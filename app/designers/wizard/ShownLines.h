#pragma once

#include "platform/base/Text.h"

class QPlainTextEdit;

/// The lines as the box has wrapped them. An empty last line does not count.
///
/// Where the box breaks a line after anything but a blank, the two halves stay together: a line end is white
/// space in HTML, and would split the word or the address.
TStrings ShownLinesOf(const QPlainTextEdit* memo);
