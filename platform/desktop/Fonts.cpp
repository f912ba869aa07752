#include "platform/desktop/Fonts.h"

#include "platform/desktop/Strings.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPalette>

#include <algorithm>

QFont ToQFont(const LOGFONT& description)
{
    constexpr int usualSize = 12;
    constexpr int largestSize = 500;
    const int height = std::abs(std::clamp(description.lfHeight, -largestSize, largestSize));

    QFont font(description.lfFaceName.empty() ? "monospace" : ToQString(description.lfFaceName));
    font.setStyleHint(QFont::Monospace);
    font.setBold(description.lfWeight >= FW_BOLD);
    font.setItalic(description.lfItalic);
    font.setPixelSize(height == 0 ? usualSize : height);
    if (description.lfHeight > 0)
        font.setPixelSize(std::max(1, qRound(height * height / QFontMetricsF(font).height())));
    return font;
}

LOGFONT ToLogFont(const QFont& font)
{
    return {font.family().toStdString(), -QFontInfo(font).pixelSize(), font.bold() ? FW_BOLD : 0,
            font.italic()};
}

QFont SourceFont(int pixelSize)
{
    return ToQFont({"Courier New", -pixelSize});
}

QColor PaperColor(const QPalette& palette)
{
    const QColor base = palette.color(QPalette::Active, QPalette::Base);
    return base.lightness() < 128 ? QColor(Qt::white) : base;
}
