#include "platform/desktop/ScreenFit.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWindow>

namespace {

constexpr char ScrollName[] = "DialogScrollArea";

/// The frame that the window manager puts round a window. It is known only once a window has been shown, so
/// this takes that of the owner or of another shown window, which the same window manager framed.
QMargins FrameOfWindows(const QWidget* owner)
{
    QWidgetList windows = QApplication::topLevelWidgets();
    if (owner)
        windows.prepend(owner->window());
    for (const QWidget* window : windows) {
        if (window->isVisible() && window->windowHandle() && !window->windowHandle()->frameMargins().isNull())
            return window->windowHandle()->frameMargins();
    }
    return {};
}

bool Holds(QLayoutItem& item, const QWidget& control)
{
    if (QWidget* widget = item.widget())
        return widget == &control || widget->isAncestorOf(&control);
    if (QLayout* layout = item.layout()) {
        for (int i = 0; i < layout->count(); ++i) {
            if (Holds(*layout->itemAt(i), control))
                return true;
        }
    }
    return false;
}

/// Takes out of the layout the part that holds the dialog's OK and Cancel: its box of buttons wherever it
/// stands, or else the row of its Cancel or Close button, or else the last item of the layout.
QLayoutItem* TakeFoot(QDialog& dialog, QLayout& layout)
{
    if (auto* box = dialog.findChild<QDialogButtonBox*>()) {
        QList<QLayout*> layouts = layout.findChildren<QLayout*>();
        layouts.prepend(&layout);
        for (QLayout* each : layouts) {
            if (const int index = each->indexOf(box); index >= 0)
                return each->takeAt(index);
        }
    }
    for (const QPushButton* button : dialog.findChildren<QPushButton*>()) {
        if (const QString caption = button->text().remove(u'&'); caption != u"Cancel" && caption != u"Close")
            continue;
        for (int i = 0; i < layout.count(); ++i) {
            if (Holds(*layout.itemAt(i), *button) && layout.count() > 1)
                return layout.takeAt(i);
        }
    }
    for (int i = layout.count() - 1; i > 0; --i) {
        if (!layout.itemAt(i)->spacerItem())
            return layout.takeAt(i);
    }
    return nullptr; // the only item is the contents
}

/// The buttons in a strip that scrolls sideways, from its end, where the buttons that leave a dialog stand.
QWidget* ScrollingSideways(QLayoutItem* foot)
{
    auto* inside = new QHBoxLayout;
    inside->setContentsMargins(0, 0, 0, 0);
    inside->addItem(foot);
    auto* strip = new QWidget;
    strip->setLayout(inside); // which makes the buttons its own
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    scroll->setWidget(strip);
    QScrollBar* bar = scroll->horizontalScrollBar();
    scroll->setFixedHeight(strip->sizeHint().height() + bar->sizeHint().height());
    QObject::connect(bar, &QScrollBar::rangeChanged, bar, [bar](int, int end) { bar->setValue(end); });
    return scroll;
}

/// Puts the dialog's contents in a scroll area, and below it the buttons.
void LetContentsScroll(QDialog& dialog, int roomWidth)
{
    QLayout* layout = dialog.layout();
    const QMargins margins = layout->contentsMargins();
    QLayoutItem* foot = TakeFoot(dialog, *layout);

    auto* contents = new QWidget;
    contents->setLayout(layout); // which takes the layout from the dialog, and its controls
    auto* scroll = new QScrollArea;
    scroll->setObjectName(ScrollName);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(contents);

    auto* all = new QVBoxLayout(&dialog);
    all->setContentsMargins(0, 0, 0, 0);
    all->addWidget(scroll, 1);
    if (foot) {
        auto* below = new QVBoxLayout;
        below->setContentsMargins(margins.left(), margins.top() / 2, margins.right(), margins.bottom());
        // A file dialog stands its buttons one above the other, beside the list of files.
        if (auto* box = qobject_cast<QDialogButtonBox*>(foot->widget()))
            box->setOrientation(Qt::Horizontal);
        if (foot->minimumSize().width() + margins.left() + margins.right() > roomWidth)
            below->addWidget(ScrollingSideways(foot));
        else
            below->addItem(foot);
        all->addLayout(below);
    }
}

} // namespace

void FitOnScreen(QDialog& dialog)
{
    if (dialog.layout())
        dialog.layout()->activate();
    if (!dialog.testAttribute(Qt::WA_Resized))
        dialog.adjustSize();
    const QWidget* owner = dialog.parentWidget();
    const QScreen* screen = owner ? owner->screen() : dialog.screen();
    const QMargins frame = FrameOfWindows(owner);
    const QRect free = screen->availableGeometry();
    const QRect room = free.marginsRemoved(frame);
    const QSize size = dialog.size().expandedTo(dialog.minimumSize());
    if (size.width() > room.width() || size.height() > room.height()) {
        const bool fixed = dialog.minimumSize() == dialog.maximumSize();
        if (dialog.layout() && !dialog.findChild<QScrollArea*>(ScrollName))
            LetContentsScroll(dialog, room.width());
        dialog.setMinimumSize(0, 0);
        dialog.setMaximumSize(fixed ? size.boundedTo(room.size()) : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
        dialog.resize(size.boundedTo(room.size()));
    }
    // Over the middle of its owner, unless it was put somewhere, and whole within the free area, title bar
    // and all. A window's position is that of its frame.
    QRect framed({}, dialog.size().grownBy(frame));
    if (dialog.testAttribute(Qt::WA_Moved))
        framed.moveTopLeft(dialog.pos());
    else if (owner && owner->window()->isVisible())
        framed.moveCenter(owner->window()->frameGeometry().center());
    else
        framed.moveCenter(free.center());
    dialog.move(
        std::clamp(framed.x(), free.left(), std::max(free.left(), free.right() + 1 - framed.width())),
        std::clamp(framed.y(), free.top(), std::max(free.top(), free.bottom() + 1 - framed.height())));
}
