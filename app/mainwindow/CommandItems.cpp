/*
 * Turns the tables of menu items and speed buttons into Qt actions and buttons, and leads the
 * user's clicks to the commands in the tables. Menu items are kept by name and by kind, for
 * looking one up or switching a whole kind on or off. A click on an item or a bound button ends in
 * Run, which calls the command with the form and remembers the sender if the answer is Yes.
 * RepeatLastMarkup clicks that sender again, so a repeat takes the same path as the first click.
 */
#include "app/mainwindow/CommandItems.h"

#include "app/mainwindow/ColumnMenu.h"
#include "app/mainwindow/MainForm.h"
#include "app/mainwindow/SpeedButton.h"
#include "platform/desktop/Layout.h"
#include "platform/desktop/Modal.h"
#include "platform/desktop/ToolRow.h"

void TCommandItems::AddItems(QWidget& menu, const std::vector<TMenuItem>& items)
{
    for (const TMenuItem& item : items) {
        // The command decides first, so an entry that has one gets no submenu, whatever its items.
        if (item.command) {
            AddCommand(menu, item);
        } else if (item.items.empty()) {
            QAction* separator = menu.addAction(QString());
            separator->setObjectName(item.name);
            separator->setSeparator(true);
        } else {
            auto* submenu = NewNamed<QMenu>(item.name, item.caption, &menu);
            // The menu and its action share one name; a search by type, such as findChild for a
            // QMenu, tells them apart.
            submenu->menuAction()->setObjectName(item.name);
            submenu->menuAction()->setStatusTip(item.hint);
            menu.addAction(submenu->menuAction());
            AddItems(*submenu, item.items);
        }
    }
}

QWidget* TCommandItems::NewSpeedBar(const TSpeedBarLayout& layout)
{
    constexpr int gap = 8;
    auto* panel = NewNamed<QWidget>(QString::fromStdString(layout.name + "Panel"), &FForm);
    auto* rows = new QVBoxLayout(panel);
    rows->setContentsMargins(4, 2, 4, 2);
    rows->setSpacing(0);
    // In a narrow window, what does not fit on a row is cut off, as in a tool bar, and its arrow offers the
    // rest. Rows that wrapped instead would leave the documents hardly any room.
    int rowNumber = 0;
    for (const std::vector<TButtonGroup>& groups : layout.rows) {
        // The second row of the bar "Common" gets the name CommonPanelMore2.
        auto* row = new TToolRow(*panel, gap, panel->objectName() + "More" + QString::number(++rowNumber));
        rows->addLayout(row);
        for (const TButtonGroup& group : groups) {
            row->StartGroup();
            for (const TSpeedButtonItem& item : group) {
                auto* button = new TSpeedButton(panel, item, layout.buttonSize);
                row->addWidget(button);
                Bind(*button, item.command);
            }
        }
    }
    return panel;
}

void TCommandItems::Bind(QAbstractButton& button, TCommand command)
{
    QObject::connect(&button, &QAbstractButton::clicked, &FForm,
                     [this, &button, command = std::move(command)] { Run(&button, command); });
}

void TCommandItems::RepeatLastMarkup()
{
    // Before any markup has run the sender is null, both casts give null, and nothing happens.
    if (auto* item = qobject_cast<QAction*>(LastMarkupSender))
        item->trigger();
    else if (auto* button = qobject_cast<QAbstractButton*>(LastMarkupSender))
        button->click();
}

void TCommandItems::EnableAll(TItemKind kind, bool enabled)
{
    for (auto [item, end] = FItemsByKind.equal_range(kind); item != end; ++item)
        item->second->setEnabled(enabled);
}

void TCommandItems::AddCommand(QWidget& menu, const TMenuItem& item)
{
    // An invisible action would lose its shortcut, so a hidden item belongs to the window and to no menu.
    QAction* action = (item.kind == TItemKind::Hidden ? FForm : menu).addAction(item.caption);
    action->setObjectName(item.name);
    action->setStatusTip(item.hint);
    if (*item.keys)
        action->setShortcuts(QKeySequence::listFromString(item.keys));
    // The cast is to a reference, so this kind in any menu but a TColumnMenu throws std::bad_cast.
    if (item.kind == TItemKind::StartsColumn)
        dynamic_cast<TColumnMenu&>(menu).StartColumnAt(action);

    // The lambda below may keep this reference, because a std::map does not move its entries when
    // others are added.
    const TItem& known = FItems[item.name] = {action, item.command};
    FItemsByKind.emplace(item.kind, action);
    QObject::connect(action, &QAction::triggered, &FForm,
                     [this, &known] { Run(known.action, known.command); });
}

// A No leaves the earlier sender remembered, and so does a command that throws. RunCommandOf does
// not come through here, so it is the item or button clicked that is remembered, not the one whose
// command was borrowed.
void TCommandItems::Run(QObject* sender, const TCommand& command)
{
    RunGuarded(&FForm, [&] {
        if (command(FForm) == TRepeat::Yes)
            LastMarkupSender = sender;
    });
}
