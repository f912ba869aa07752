// A style sheet does not reach what Qt makes of Markdown, so the document is restyled after it is read.
#include "platform/desktop/HelpView.h"

#include <QEvent>
#include <QTextBlock>
#include <QTextTable>

namespace {

struct TLook {
    qreal em; ///< the font's size in pixels, from which all distances follow
    QColor link;
    QColor shade; ///< behind code and the headings of tables
    QColor rule;
};

QColor Blend(const QColor& from, const QColor& to, float share)
{
    const auto mix = [share](float a, float b) { return a + (b - a) * share; };
    return QColor::fromRgbF(mix(from.redF(), to.redF()), mix(from.greenF(), to.greenF()),
                            mix(from.blueF(), to.blueF()));
}

TLook LookOf(const QWidget& view)
{
    const QColor paper = view.palette().color(QPalette::Active, QPalette::Base);
    const QColor ink = view.palette().color(QPalette::Active, QPalette::Text);
    // Not the palette's link colour: many dark palettes leave that a deep blue.
    return {.em = static_cast<qreal>(view.fontInfo().pixelSize()),
            .link = paper.lightness() < 128 ? QColor(0x8A, 0xB8, 0xFF) : QColor(0x12, 0x55, 0xB8),
            .shade = Blend(paper, ink, 0.07F),
            .rule = Blend(paper, ink, 0.22F)};
}

bool IsCodeBlock(const QTextBlock& block)
{
    return block.blockFormat().hasProperty(QTextFormat::BlockCodeFence);
}

void StyleBlock(const QTextBlock& block, const TLook& look)
{
    QTextCursor cursor(block);
    QTextBlockFormat format = block.blockFormat();
    qreal above = 0.8;
    qreal below = 0.8;
    if (cursor.currentTable()) {
        above = below = 0;
    } else if (format.headingLevel() > 0) {
        above = format.headingLevel() == 1 ? 0 : 1.6;
    } else if (block.textList()) {
        above = below = 0.35;
    } else if (IsCodeBlock(block)) { // of which each line is a block
        above = IsCodeBlock(block.previous()) ? 0 : above;
        below = IsCodeBlock(block.next()) ? 0 : below;
        format.setLeftMargin(2 * look.em);
    }
    format.setTopMargin(above * look.em);
    format.setBottomMargin(below * look.em);
    format.setLineHeight(cursor.currentTable() ? 100 : 120, QTextBlockFormat::ProportionalHeight);
    cursor.setBlockFormat(format);
}

QTextCharFormat StyledText(QTextCharFormat format, const QTextBlock& block, const TLook& look)
{
    if (const int level = block.blockFormat().headingLevel(); level > 0) {
        format.clearProperty(QTextFormat::FontSizeAdjustment);
        format.setProperty(QTextFormat::FontPixelSize, qRound(look.em * (level == 1 ? 1.7 : 1.2)));
    }
    if (format.isAnchor())
        format.setForeground(look.link);
    if (format.hasProperty(QTextFormat::FontFamilies)) { // only code has a font of its own
        format.setProperty(QTextFormat::FontPixelSize, qRound(look.em));
        format.clearProperty(QTextFormat::FontPointSize);
        if (!IsCodeBlock(block))
            format.setBackground(look.shade);
    }
    return format;
}

void StyleText(const QTextBlock& block, const TLook& look)
{
    QTextCursor cursor(block);
    for (const QTextLayout::FormatRange& run : block.textFormats()) {
        cursor.setPosition(block.position() + run.start);
        cursor.setPosition(block.position() + run.start + run.length, QTextCursor::KeepAnchor);
        cursor.setCharFormat(StyledText(run.format, block, look));
    }
}

void StyleTable(QTextTable& table, const TLook& look)
{
    QTextTableFormat format = table.format();
    format.setBorderCollapse(true);
    format.setBorder(0);
    format.setCellSpacing(0);
    format.setTopMargin(0.4 * look.em);
    format.setBottomMargin(0.4 * look.em);
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    table.setFormat(format);

    for (int row = 0; row < table.rows(); ++row) {
        for (int column = 0; column < table.columns(); ++column) {
            QTextTableCellFormat cell;
            cell.setPadding(0.45 * look.em);
            cell.setBottomBorder(1);
            cell.setBottomBorderStyle(QTextFrameFormat::BorderStyle_Solid);
            cell.setBottomBorderBrush(look.rule);
            if (row == 0)
                cell.setBackground(look.shade);
            table.cellAt(row, column).setFormat(cell);
        }
    }
}

} // namespace

THelpView::THelpView()
{
    setOpenLinks(false);
}

void THelpView::Display(const QString& markdown)
{
    FMarkdown = markdown;
    setMarkdown(markdown);

    const TLook look = LookOf(*this);
    document()->setDocumentMargin(1.6 * look.em);
    document()->setIndentWidth(2 * look.em);
    QTextCursor asOneChange(document());
    asOneChange.beginEditBlock();
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        StyleBlock(block, look);
        StyleText(block, look);
    }
    for (QTextFrame* frame : document()->rootFrame()->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(frame))
            StyleTable(*table, look);
    }
    asOneChange.endEditBlock();
}

void THelpView::changeEvent(QEvent* event)
{
    QTextBrowser::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange)
        Display(FMarkdown);
}
