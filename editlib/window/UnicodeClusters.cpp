#include "editlib/window/UnicodeClusters.h"

#include "editlib/text/Clusters.h"

#include <QTextBoundaryFinder>

#include <vector>

namespace {

/// A stretch of a line around a character, to a certain boundary and no longer than a cluster may be. It
/// begins at a certain boundary too, or at the character itself when that is known to begin a cluster.
struct TStretch {
    size_t start;
    QString text;
    std::vector<size_t> columns; ///< of each UTF-16 unit, and of the stretch's end
};

bool IsRegionalIndicator(std::string_view line, size_t at)
{
    const char32_t character = DecodeCharacter(line, at, TCodePage::Utf8).character;
    return character >= 0x1F1E6 && character <= 0x1F1FF;
}

TStretch StretchAround(std::string_view line, size_t at, bool beginsCluster)
{
    // Regional indicators pair from the start of their run, so a run is taken whole.
    size_t start = at;
    while (!beginsCluster && !IsCertainBoundary(line, start) &&
           (at - start < LongestCluster || IsRegionalIndicator(line, start)))
        start = CharacterStart(line, start - 1, TCodePage::Utf8);
    size_t end = at + CharacterLength(line, at, TCodePage::Utf8);
    while (!IsCertainBoundary(line, end) && end - at < LongestCluster)
        end += CharacterLength(line, end, TCodePage::Utf8);

    TStretch stretch{start, {}, {}};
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

/// A finder over the stretch around a character, placed at that character's first UTF-16 unit.
struct TFinder {
    TFinder(std::string_view line, size_t at, bool beginsCluster)
        : stretch(StretchAround(line, at, beginsCluster)), finder(QTextBoundaryFinder::Grapheme, stretch.text)
    {
        finder.setPosition(
            static_cast<int>(std::ranges::lower_bound(stretch.columns, at) - stretch.columns.begin()));
    }
    size_t ColumnOf(qsizetype unit) const
    {
        return unit < 0 ? stretch.columns.back() : stretch.columns[unit];
    }

    TStretch stretch;
    QTextBoundaryFinder finder;
};

size_t StartOf(std::string_view line, size_t at)
{
    TFinder found(line, at, false);
    return found.finder.isAtBoundary()
               ? at
               : found.ColumnOf(std::max<qsizetype>(0, found.finder.toPreviousBoundary()));
}

size_t EndOf(std::string_view line, size_t at)
{
    TFinder found(line, at, true);
    return found.ColumnOf(found.finder.toNextBoundary());
}

} // namespace

void UseUnicodeClusters()
{
    SetClusterRule({StartOf, EndOf});
}
