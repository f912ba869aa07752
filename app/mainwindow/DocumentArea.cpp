#include "app/mainwindow/DocumentArea.h"

#include "platform/desktop/Strings.h"

#include <QMdiSubWindow>
#include <QMenu>
#include <QStyle>

#include <cmath>
#include <vector>

namespace {

TMDIChild* DocumentIn(const QMdiSubWindow* frame)
{
    return frame ? qobject_cast<TMDIChild*>(frame->widget()) : nullptr;
}

/// How far each cascaded window lies below and to the right of the one before: a title bar and a little.
int CascadeStep(const QWidget& frame)
{
    return frame.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &frame) + 2;
}

/// How many places a cascade of windows of this size has before one would stick out.
qsizetype CascadePlaces(const QWidget& frame, const QSize& room)
{
    const QSize spare = room - frame.size();
    return std::max(0, std::min(spare.width(), spare.height())) / CascadeStep(frame) + 1;
}

/// The top left corner of a window that overlaps so many others. It starts over before it would stick out.
QPoint CascadedPlace(const QWidget& frame, qsizetype index, const QSize& room)
{
    const int step = CascadeStep(frame);
    return QPoint(step, step) * static_cast<int>(index % CascadePlaces(frame, room));
}

} // namespace

TDocumentArea::TDocumentArea()
{
    setObjectName("MDIClient");
    setActivationOrder(ActivationHistoryOrder);
}

void TDocumentArea::Add(TMDIChild* document, bool maximized)
{
    QMdiSubWindow* frame = addSubWindow(document);
    frame->resize(UsualWindowSize());
    frame->move(CascadedPlace(*frame, subWindowList().size() - 1, viewport()->size()));
    maximized ? frame->showMaximized() : frame->show();
    setActiveSubWindow(frame);
    FocusActive();
    // An icon holds the keyboard itself, and would keep it when it is restored.
    connect(frame, &QMdiSubWindow::windowStateChanged, this, &TDocumentArea::FocusActive);
}

QSize TDocumentArea::minimumSizeHint() const
{
    // As low as a title bar, rather than room for two scroll bars, so that the main window can be made small
    // at a large scale too.
    return QMdiArea::minimumSizeHint().boundedTo(
        {QWIDGETSIZE_MAX, style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this) + 2 * frameWidth()});
}

TMDIChild* TDocumentArea::Active() const
{
    return DocumentIn(currentSubWindow());
}

QList<QPointer<TMDIChild>> TDocumentArea::Documents() const
{
    QList<QPointer<TMDIChild>> documents;
    for (const QMdiSubWindow* frame : subWindowList()) {
        if (TMDIChild* document = DocumentIn(frame))
            documents << document;
    }
    return documents;
}

void TDocumentArea::FocusActive()
{
    if (TMDIChild* document = Active(); document && document->isVisible())
        document->setFocus();
}

void TDocumentArea::Cascade()
{
    const QList<QMdiSubWindow*> frames = RestoreOpenWindows();
    if (frames.isEmpty())
        return;
    const QRect room = LineUpIcons();
    for (QMdiSubWindow* frame : frames)
        frame->resize(CascadedSize(*frame, room.size()));

    // The active window, at the top of the stack, takes the last place, and the windows below it take the
    // places before, round again from the last when there are more windows than places. Then the stack is
    // built place by place, so that no window covers the title of another in an earlier place.
    const qsizetype count = frames.size();
    const qsizetype places = std::min(count, CascadePlaces(*frames.constFirst(), room.size()));
    std::vector<QList<QMdiSubWindow*>> stacks(places);
    for (qsizetype i = 0; i < count; ++i) {
        const qsizetype place = places - 1 - (count - 1 - i) % places;
        frames[i]->move(CascadedPlace(*frames[i], place, room.size()));
        stacks[place] << frames[i];
    }
    for (const QList<QMdiSubWindow*>& stack : stacks) {
        for (QMdiSubWindow* frame : stack)
            frame->raise();
    }
}

void TDocumentArea::Tile()
{
    QList<QMdiSubWindow*> frames = RestoreOpenWindows();
    const QRect room = LineUpIcons();
    const int columns = static_cast<int>(std::sqrt(frames.size()));
    const auto share = [](int whole, int parts, int index) { return whole * index / parts; };
    for (int column = 0; column < columns; ++column) {
        const int rows = static_cast<int>(frames.size()) / (columns - column);
        for (int row = 0; row < rows; ++row) {
            const QPoint topLeft(share(room.width(), columns, column), share(room.height(), rows, row));
            const QPoint next(share(room.width(), columns, column + 1), share(room.height(), rows, row + 1));
            frames.takeLast()->setGeometry(QRect(topLeft, next - QPoint(1, 1)));
        }
    }
}

void TDocumentArea::ArrangeIcons()
{
    LineUpIcons();
}

void TDocumentArea::MinimizeAll()
{
    // While one is maximised, Qt maximises whichever it activates next.
    RestoreOpenWindows();
    for (QList<QMdiSubWindow*> frames = subWindowList(); !frames.isEmpty();)
        frames.takeLast()->showMinimized();
}

void TDocumentArea::CloseAll()
{
    for (const QPointer<TMDIChild>& document : Documents()) {
        if (document)
            document->parentWidget()->close();
    }
}

void TDocumentArea::ListWindowsIn(QMenu& menu)
{
    const qsizetype fixedItems = menu.actions().size();
    connect(&menu, &QMenu::aboutToShow, this, [this, &menu, fixedItems] {
        qDeleteAll(menu.actions().mid(fixedItems));
        menu.addSeparator();
        int number = 0;
        for (const QPointer<TMDIChild>& document : Documents()) {
            auto* frame = static_cast<QMdiSubWindow*>(document->parentWidget());
            ++number;
            const QString prefix = QString(number < 10 ? "&%1 " : "%1 ").arg(number);
            QAction* entry = menu.addAction(prefix + ToCaption(document->Caption()), frame, [this, frame] {
                if (frame->isMinimized())
                    frame->showNormal();
                setActiveSubWindow(frame);
            });
            // Only the active one is marked; a check box beside each of the others would be an empty one.
            entry->setCheckable(document == Active());
            entry->setChecked(document == Active());
        }
    });
}

bool TDocumentArea::eventFilter(QObject* watched, QEvent* event)
{
    // QMdiArea would take Ctrl+Tab, which is a tab in the document like any other.
    const bool isKey = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    return !isKey && QMdiArea::eventFilter(watched, event);
}

QList<QMdiSubWindow*> TDocumentArea::RestoreOpenWindows()
{
    QList<QMdiSubWindow*> frames = subWindowList(StackingOrder);
    frames.removeIf([](const QMdiSubWindow* frame) { return frame->isMinimized(); });
    for (QMdiSubWindow* frame : frames) {
        if (frame->isMaximized())
            frame->showNormal();
    }
    return frames;
}

QRect TDocumentArea::LineUpIcons()
{
    QRect room = viewport()->rect();
    QList<QMdiSubWindow*> icons = subWindowList();
    icons.removeIf([](const QMdiSubWindow* frame) { return !frame->isMinimized(); });
    if (icons.isEmpty())
        return room;
    QSize cell;
    for (const QMdiSubWindow* icon : icons)
        cell = cell.expandedTo(icon->size());

    // Rows from the bottom up, as many as there is room for. When even those cannot hold every icon, the
    // icons of a row overlap, each showing the start of its title.
    const qsizetype fit = std::max(1, room.width() / cell.width());
    const qsizetype rowsWithRoom = std::max(1, room.height() / cell.height());
    const qsizetype inARow = std::max(fit, (icons.size() + rowsWithRoom - 1) / rowsWithRoom);
    const int step =
        inARow > fit ? std::max(0, room.width() - cell.width()) / static_cast<int>(inARow - 1) : cell.width();
    const QList<QMdiSubWindow*> stack = subWindowList(StackingOrder);
    for (qsizetype i = 0; i < icons.size(); ++i) {
        const auto row = static_cast<int>(i / inARow);
        const auto column = static_cast<int>(i % inARow);
        icons[i]->move(column * step, std::max(0, room.height() - (row + 1) * cell.height()));
        icons[i]->raise(); // above the one to its left, whose start stays in sight
    }
    // The open windows stay above the icons, in their order.
    for (QMdiSubWindow* frame : stack) {
        if (!frame->isMinimized())
            frame->raise();
    }
    const auto rows = static_cast<int>((icons.size() + inARow - 1) / inARow);
    room.setHeight(std::max(0, room.height() - rows * cell.height()));
    return room;
}

QSize TDocumentArea::CascadedSize(const QWidget& frame, const QSize& room) const
{
    // The usual size, but small enough that the titles of a few windows show above each other in a small
    // main window too, and never smaller than a title bar with its frame.
    constexpr int titlesShown = 6;
    const QSize roomForTitles = room - QSize(1, 1) * (CascadeStep(frame) * (titlesShown - 1));
    return UsualWindowSize().boundedTo(roomForTitles).expandedTo(frame.minimumSizeHint());
}

QSize TDocumentArea::UsualWindowSize() const
{
    // Room for a text of 492 by 223 at the least, and for the frame around it.
    return (viewport()->size() * 0.8).expandedTo({504, 260});
}
