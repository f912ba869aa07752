/*
 * Paints the cells of the table and supplies the field for typing in them. The view's style option
 * gives the rectangle, state, font and palette, while the shared table cells give the heading
 * status and the alignments. Painting goes from the bottom up: background, bevel of a heading,
 * selection mark, text. The view passes the events of an open editor through eventFilter first,
 * which holds back the right button.
 */
#include "app/designers/table/CellDelegate.h"

#include "platform/desktop/Controls.h"
#include "platform/desktop/Fonts.h"

#include <QMouseEvent>
#include <QPainter>
#include <qdrawutil.h>

namespace {

/// A value that is none of the listed ones, letter for letter, leaves the text where it was.
Qt::Alignment TextAlignment(const TCellInfo* info, bool isHeading)
{
    // A cell for which no properties are stored counts as having both alignments empty.
    const std::string_view align = info ? std::string_view(info->Align) : "";
    const std::string_view vAlign = info ? std::string_view(info->VAlign) : "";
    // A listed value wins over the heading's default. With an empty Align, a heading is centred
    // and a data cell goes to the left.
    const Qt::Alignment across = align == "left"                  ? Qt::AlignLeft
                                 : align == "right"               ? Qt::AlignRight
                                 : align == "center" || isHeading ? Qt::AlignHCenter
                                                                  : Qt::AlignLeft;
    return across | (vAlign == "top"      ? Qt::AlignTop
                     : vAlign == "bottom" ? Qt::AlignBottom
                                          : Qt::AlignVCenter);
}

/// The table lies on the same light paper as the document, so a dark desktop's greys would not suit it.
QPalette PaperPalette(const QPalette& desktop)
{
    const QColor paper = PaperColor(desktop);
    if (paper == desktop.color(QPalette::Active, QPalette::Base))
        return desktop;
    const QColor face = paper.darker(107);
    // The order is window text, button, light, dark, mid, text, bright text, base, window. The
    // bevel uses light and dark.
    return {Qt::black, face, paper, face.darker(150), face.darker(130), Qt::black, paper, paper, face};
}

void MarkSelection(QPainter& painter, const QStyleOptionViewItem& option)
{
    // Taken from the desktop's palette, since PaperPalette sets no highlight of its own.
    QColor highlight = option.palette.color(QPalette::Active, QPalette::Highlight);
    if (option.state & QStyle::State_HasFocus) {
        painter.setPen(QPen(highlight, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        // The pen is 2 wide and centred on its path, so moving the path in by 1 keeps the whole
        // frame inside the cell.
        painter.drawRect(QRectF(option.rect).adjusted(1, 1, -1, -1));
    } else if (option.state & QStyle::State_Selected) {
        highlight.setAlpha(45);
        painter.fillRect(option.rect, highlight);
    }
}

} // namespace

void TCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                          const QModelIndex& cell) const
{
    const bool isHeading = FCells.IsHeadingCell(cell.column(), cell.row());
    const bool hasFocus = option.state & QStyle::State_HasFocus;
    const QPalette palette = PaperPalette(option.palette);
    QFont font = option.font;
    font.setBold(isHeading);

    painter->save();
    // Intersecting keeps the clip already set on the painter, and long text still cannot run into
    // the next cell.
    painter->setClipRect(option.rect, Qt::IntersectClip);
    painter->fillRect(option.rect, isHeading ? palette.mid() : hasFocus ? palette.button() : palette.base());
    if (isHeading)
        qDrawShadePanel(painter, option.rect, palette);
    MarkSelection(*painter, option);
    painter->setFont(font);
    painter->setPen(palette.color(QPalette::Text));
    painter->drawText(option.rect.adjusted(4, 1, -4, -1),
                      TextAlignment(FCells.CellInfoList.FindCell(cell.column(), cell.row()), isHeading) |
                          Qt::TextSingleLine,
                      cell.data().toString());
    painter->restore();
}

QWidget* TCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    QLineEdit* editor = NewEdit("CellEditor");
    editor->setParent(parent);
    editor->setContextMenuPolicy(Qt::NoContextMenu);
    return editor;
}

/// Leaves the right button to the grid, so that a cell has its properties also while it is typed in.
bool TCellDelegate::eventFilter(QObject* editor, QEvent* event)
{
    const auto* mouse = dynamic_cast<QMouseEvent*>(event);
    if (!mouse || mouse->button() != Qt::RightButton)
        return QStyledItemDelegate::eventFilter(editor, event);
    // Returning true keeps the event from the field, and leaving it ignored makes Qt offer it to
    // the parent widget, through which it reaches the grid.
    event->ignore();
    return true;
}
