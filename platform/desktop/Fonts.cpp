#include "platform/desktop/Fonts.h"

#include "platform/desktop/Modal.h"
#include "platform/desktop/Strings.h"

#include <QCheckBox>
#include <QFontDialog>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QPalette>

#include <algorithm>
#include <tuple>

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

std::optional<LOGFONT> ChooseFont(QWidget* owner, const LOGFONT& initial)
{
    // The dialog counts in points, and lists only the faces and styles that are really there. Without the
    // style's own name it would guess one, and might take Oblique for the upright face of a family.
    QFont font = ToQFont(initial);
    const QFontInfo shownInDocuments(font);
    font.setFamily(shownInDocuments.family());
    font.setStyleName(shownInDocuments.styleName());
    font.setPointSize(std::max(1, qRound(font.pixelSize() * 72.0 / owner->logicalDpiY())));

    QFontDialog dialog(owner);
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    dialog.setWindowTitle("Font");
    dialog.setCurrentFont(font);
    const QFont offered = dialog.currentFont();
    for (QGroupBox* group : dialog.findChildren<QGroupBox*>()) {
        const bool isEffects = group->findChild<QCheckBox*>() != nullptr;
        group->setHidden(isEffects);
        group->setMinimumHeight(group->fontMetrics().height() * 6); // the sample had its height from those
    }
    dialog.resize(dialog.size().expandedTo({540, 420}));
    if (!ShowModal(dialog))
        return std::nullopt;

    // Going through points and back may well change the height, and a family may lack the bold or italic
    // face that the documents are drawn with, so an unchanged choice gives the font back exactly as it came.
    const QFont chosen = dialog.selectedFont();
    const auto choice = [](const QFont& each) {
        return std::tuple(each.family(), each.pointSize(), each.bold(), each.italic());
    };
    if (choice(chosen) == choice(offered))
        return initial;
    font = chosen;
    return LOGFONT{font.family().toStdString(), -QFontInfo(font).pixelSize(), font.bold() ? FW_BOLD : 0,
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
