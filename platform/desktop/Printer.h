#pragma once

#include "platform/base/Files.h"

#include <memory>

class QPrinter;
class QWidget;

/// Prints plain text: a fixed-width font, margins, long lines wrapped.
class TPrinter {
public:
    TPrinter();
    ~TPrinter();

    /// The printer and page setup dialog.
    void Setup(QWidget* owner);

    /// The print dialog. False when it is cancelled.
    bool Choose(QWidget* owner);

    /// Prints the bytes of a document. Throws std::runtime_error.
    void Print(std::string_view text, std::string_view title);

private:
    /// Made on first use, which saves every start of the program the search for printers.
    QPrinter& Device();

    std::unique_ptr<QPrinter> FDevice;
};
