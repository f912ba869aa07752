#include "platform/desktop/CellEditing.h"

#include <QMouseEvent>

#include <utility>

namespace {

/// Notes whether a press falls on the cell that is current before the press moves the cursor there.
class TPressWatcher : public QObject {
public:
    explicit TPressWatcher(QAbstractItemView& view) : QObject(&view), FView(view) {}

    /// True once after a plain left press on the current cell.
    bool TakePressOnCurrentCell() { return std::exchange(FPressOnCurrentCell, false); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress) {
            const auto* press = static_cast<const QMouseEvent*>(event);
            const QModelIndex cell = FView.indexAt(press->position().toPoint());
            FPressOnCurrentCell = press->button() == Qt::LeftButton && press->modifiers() == Qt::NoModifier &&
                                  cell.isValid() && cell == FView.currentIndex();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QAbstractItemView& FView;
    bool FPressOnCurrentCell = false;
};

} // namespace

void EditCurrentCellOnClick(QAbstractItemView& view)
{
    auto* watcher = new TPressWatcher(view);
    view.viewport()->installEventFilter(watcher);
    QObject::connect(&view, &QAbstractItemView::clicked, watcher, [&view, watcher](const QModelIndex& cell) {
        if (watcher->TakePressOnCurrentCell() && cell == view.currentIndex() && !view.indexWidget(cell))
            view.edit(cell);
    });
}
