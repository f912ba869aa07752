// The Unicode rule for grapheme clusters, as Qt knows it. Linking this target installs it in the text core,
// so that the program and the tests and fuzz targets of the text layer find the same clusters.
#include "editlib/text/Clusters.h"

#include <QTextBoundaryFinder>

#include <vector>

namespace {

/// A stretch of a line as the boundary finder reads it.
struct TStretch {
    QString text;
    std::vector<size_t> columns; ///< of each UTF-16 unit, and of the stretch's end

    size_t ColumnOf(qsizetype unit) const { return columns[std::clamp<qsizetype>(unit, 0, text.size())]; }
};

TStretch ReadStretch(std::string_view line, size_t start, size_t end)
{
    TStretch stretch;
    for (size_t column = start; column < end;) {
        const TDecoded decoded = DecodeCharacter(line, column, TCodePage::Utf8);
        // Not QString::fromUcs4, which would drop a byte order mark.
        const auto units = QChar::fromUcs4(decoded.character);
        stretch.text += QStringView(units);
        stretch.columns.resize(stretch.text.size(), column);
        column += decoded.length;
    }
    stretch.columns.push_back(end);
    return stretch;
}

/// Where the cluster that begins at `start` ends. That follows from its characters and the one after it.
/// Most clusters are short, so what is read doubles only until it holds the whole one.
size_t EndOf(std::string_view line, size_t start)
{
    for (size_t room = 32;; room *= 2) {
        size_t end = start + CharacterLength(line, start, TCodePage::Utf8);
        while (end - start < room && !IsCertainBoundary(line, end))
            end += CharacterLength(line, end, TCodePage::Utf8);
        const TStretch stretch = ReadStretch(line, start, end);
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, stretch.text);
        qsizetype next = finder.toNextBoundary();
        // Read by syllables, a character of two UTF-16 units can have a boundary between them.
        while (next > 0 && next < stretch.text.size() && stretch.ColumnOf(next) == stretch.ColumnOf(next - 1))
            next = finder.toNextBoundary();
        if (IsCertainBoundary(line, end) || (next >= 0 && next < stretch.text.size()))
            return stretch.ColumnOf(next < 0 ? stretch.text.size() : next);
    }
}

[[maybe_unused]] const bool IsInstalled = (SetClusterRule(EndOf), true);

} // namespace
