#pragma once

#include "app/mainwindow/FormLayout.h"

#include <QAbstractButton>
#include <QMenu>

#include <map>

/// The main window's menu items and speed buttons: makes them from their tables, runs their commands, and
/// remembers which of them Repeat Last Markup clicks again.
class TCommandItems {
public:
    explicit TCommandItems(TMainForm& form) : FForm(form) {}

    /// `menu` is a QMenu or the menu bar.
    void AddItems(QWidget& menu, const std::vector<TMenuItem>& items);
    QWidget* NewSpeedBar(const TSpeedBarLayout& layout);
    void Bind(QAbstractButton& button, TCommand command);

    QAction& Item(const std::string& name) const { return *FItems.at(name).action; }
    /// Runs a menu item's command on behalf of another item or a button.
    TRepeat RunCommandOf(const std::string& name) const { return FItems.at(name).command(FForm); }
    void RepeatLastMarkup();

    void EnableAll(TItemKind kind, bool enabled);

private:
    struct TItem {
        QAction* action;
        TCommand command;
    };

    void AddCommand(QWidget& menu, const TMenuItem& item);
    void Run(QObject* sender, const TCommand& command);

    TMainForm& FForm;
    std::map<std::string, TItem> FItems;
    std::multimap<TItemKind, QAction*> FItemsByKind;
    QObject* LastMarkupSender = nullptr;
};
