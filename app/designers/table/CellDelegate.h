#pragma once

#include "app/html/TableHtml.h"

#include <QStyledItemDelegate>

/// Draws a cell much as a browser would, and makes the field in which it is typed.
class TCellDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    TCellDelegate(const TTableCells& cells, QObject* parent) : QStyledItemDelegate(parent), FCells(cells) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& cell) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& cell) const override;

protected:
    bool eventFilter(QObject* editor, QEvent* event) override;

private:
    const TTableCells& FCells;
};
