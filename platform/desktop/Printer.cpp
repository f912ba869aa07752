/*
 * Prints a document in a fixed-width font on a printer device that lives as long as the TPrinter.
 * What the user sets in Setup or Choose stays in that device, and Print uses it. Print measures
 * the font to learn how many columns and rows fit, has PrintedRows cut the text to that width, and
 * draws the rows page by page.
 */
#include "platform/desktop/Printer.h"

#include "platform/base/CodePage.h"
#include "platform/base/Text.h"
#include "platform/desktop/Fonts.h"
#include "platform/desktop/Modal.h"
#include "platform/desktop/Strings.h"

#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>

namespace {

constexpr int FontPoints = 10;
constexpr int MarginMillimetres = 18;
constexpr size_t TabColumns = 8;

/// The text of a file, in its code page, as rows of at most `width` characters, with tabs and other control
/// codes turned into blanks.
std::vector<QString> PrintedRows(std::string_view text, size_t width)
{
    // Settled from the whole text, before the loop takes lines away from it.
    const TCodePage codePage = CodePageOfFile(text);
    std::vector<QString> rows;
    while (!text.empty()) {
        std::u32string line;
        const std::string_view bytes = TakeLine(text);
        for (size_t at = 0; at < bytes.size();) {
            const TDecoded decoded = DecodeCharacter(bytes, at, codePage);
            at += decoded.length;
            const bool isControl = decoded.character < ' ';
            // A tab fills up to the next multiple of 8: after 10 characters it gives 6 blanks,
            // after 8 a full 8.
            line.append(decoded.character == '\t' ? TabColumns - line.size() % TabColumns : 1,
                        isControl ? U' ' : decoded.character);
        }
        // The test for 0 gives an empty line a row of its own. At width 80, 200 characters make
        // rows of 80, 80 and 40, and 160 make just two. The width must not be 0, or start would
        // not advance.
        for (size_t start = 0; start == 0 || start < line.size(); start += width) {
            const std::u32string row = line.substr(start, width);
            rows.push_back(QString::fromUcs4(row.data(), std::ssize(row)));
        }
    }
    return rows;
}

} // namespace

// Defined here, where QPrinter is a complete type, as the unique_ptr needs in order to delete it.
TPrinter::TPrinter() = default;
TPrinter::~TPrinter() = default;

void TPrinter::Setup(QWidget* owner)
{
    QPageSetupDialog dialog(&Device(), owner);
    ShowModal(dialog);
}

bool TPrinter::Choose(QWidget* owner)
{
    QPrintDialog dialog(&Device(), owner);
    // Print puts out all pages, so the dialog offers no range.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    return ShowModal(dialog);
}

void TPrinter::Print(std::string_view text, std::string_view title)
{
    QPrinter& device = Device();
    device.setDocName(ToQString(title));
    QPainter painter;
    if (!painter.begin(&device))
        throw std::runtime_error("Unable to start printing.");

    // Points are 1/72 inch: at 1200 dots per inch, 10 points come to 166 dots.
    painter.setFont(SourceFont(FontPoints * device.resolution() / 72));
    // Measured for the printer, whose resolution differs from the screen's.
    const QFontMetricsF metrics(painter.font(), &device);
    // One letter will do, as the font has a fixed width. At least one column and one row keep the
    // loops going on very small paper.
    const int columns = std::max(1, static_cast<int>(device.width() / metrics.horizontalAdvance(u'M')));
    const int rowsOnPage = std::max(1, static_cast<int>(device.height() / metrics.lineSpacing()));

    int row = 0;
    for (const QString& rowText : PrintedRows(text, columns)) {
        // The page is turned when another row needs it, not when one is full, so a text that fills
        // its last page exactly leaves no blank one behind.
        if (row == rowsOnPage) {
            device.newPage();
            row = 0;
        }
        // drawText takes the position of the baseline, so the first row starts one ascent down.
        painter.drawText(QPointF(0, metrics.ascent() + row++ * metrics.lineSpacing()), rowText);
    }
    // Ended by hand, since the painter's destructor could not report a failure.
    if (!painter.end() || device.printerState() == QPrinter::Error)
        throw std::runtime_error("The document could not be printed.");
}

QPrinter& TPrinter::Device()
{
    if (!FDevice) {
        FDevice = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // Adding a number to empty margins sets all four sides to it.
        FDevice->setPageMargins(QMarginsF() + MarginMillimetres, QPageLayout::Millimeter);
    }
    return *FDevice;
}
