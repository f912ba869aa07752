#include "editlib/window/UnicodeClusters.h"

#include "editlib/text/Clusters.h"

#include <QTextBoundaryFinder>

#include <vector>

namespace {

/// A stretch of a line as the boundary finder reads it.
struct TStretch {
    QString text;
    std::vector<size_t> columns; ///< of each UTF-16 unit, and of the stretch's end

    size_t ColumnOf(qsizetype unit) const { return columns[std::clamp<qsizetype>(unit, 0, text.size())]; }
    qsizetype UnitOf(size_t column) const
    {
        return std::ranges::lower_bound(columns, column) - columns.begin();
    }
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

bool IsRegionalIndicator(std::string_view line, size_t at)
{
    const char32_t character = DecodeCharacter(line, at, TCodePage::Utf8).character;
    return character >= 0x1F1E6 && character <= 0x1F1FF;
}

size_t StartOf(std::string_view line, size_t at)
{
    // Whether a cluster begins at a character follows from that character and those in front of it, back to
    // a certain boundary. Regional indicators pair from the start of their run, so a run is read whole.
    size_t start = at;
    while (!IsCertainBoundary(line, start) &&
           (at - start < LongestCluster || IsRegionalIndicator(line, start)))
        start = CharacterStart(line, start - 1, TCodePage::Utf8);
    const TStretch stretch = ReadStretch(line, start, at + CharacterLength(line, at, TCodePage::Utf8));
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, stretch.text);
    finder.setPosition(static_cast<int>(stretch.UnitOf(at)));
    return finder.isAtBoundary() ? at : stretch.ColumnOf(finder.toPreviousBoundary());
}

size_t EndOf(std::string_view line, size_t at)
{
    // Where a cluster ends follows from its characters and the one after it. Clusters are short, so what is
    // read grows only until it holds that one.
    for (size_t room = 32;; room *= 2) {
        size_t end = at + CharacterLength(line, at, TCodePage::Utf8);
        while (end - at < room && !IsCertainBoundary(line, end))
            end += CharacterLength(line, end, TCodePage::Utf8);
        const bool isWhole = IsCertainBoundary(line, end) || room >= LongestCluster;
        const TStretch stretch = ReadStretch(line, at, end);
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, stretch.text);
        const qsizetype next = finder.toNextBoundary();
        if (isWhole || (next >= 0 && next < stretch.text.size()))
            return stretch.ColumnOf(next < 0 ? stretch.text.size() : next);
    }
}

} // namespace

void UseUnicodeClusters()
{
    SetClusterRule({StartOf, EndOf});
}
