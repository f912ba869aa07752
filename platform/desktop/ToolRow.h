#pragma once

#include <QLayout>
#include <QMenu>
#include <QToolButton>

#include <vector>

/// Buttons side by side, as in a tool bar: those that do not fit are hidden, and a button with an arrow at
/// the end of the row offers them in a menu. Groups of buttons stand a gap apart.
///
/// The row shows and hides its items itself, so none of them may be hidden for another reason.
class TToolRow : public QLayout {
public:
    /// The arrow button, named `extensionName`, is made on `panel`, on which the items must lie too.
    TToolRow(QWidget& panel, int gap, const QString& extensionName);
    ~TToolRow() override;

    /// The next item that is added begins a group.
    void StartGroup() { FGroupStarts.push_back(static_cast<int>(FItems.size())); }

    void addItem(QLayoutItem* item) override;
    int count() const override { return static_cast<int>(FItems.size()); }
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;

    Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    /// Where each item stands when all stand in one line from x = 0, and the width of that line.
    std::vector<QRect> Places(int& width) const;
    int LineHeight() const;
    /// Fills the arrow's menu with the buttons that are hidden.
    void OfferHiddenButtons();

    int FGap;
    std::vector<QLayoutItem*> FItems;
    std::vector<int> FGroupStarts;
    QToolButton* FExtension;
    QMenu* FMenu;
};
