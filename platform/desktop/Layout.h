// Lets a dialog's code have the shape of the dialog:
//
//     setLayout(Column({Form({{"Size", SizeEdit}, {"Width", WidthEdit}}),
//                       Row({NoShadeCheck, Stretch})}));
//
// The tab order is the order in which the controls are written.
#pragma once

#include <QBoxLayout>
#include <QFormLayout>
#include <QGroupBox>

#include <variant>
#include <vector>

/// Empty room that takes up what is left over.
inline constexpr struct TStretch {
} Stretch;

using TLayoutItem = std::variant<QWidget*, QLayout*, TStretch>;

struct TFormRow {
    QString label;
    TLayoutItem field;
    QString labelName = {};
};

QBoxLayout* Row(const std::vector<TLayoutItem>& items);
QBoxLayout* Column(const std::vector<TLayoutItem>& items);

/// Labels on the left, their fields on the right.
QFormLayout* Form(const std::vector<TFormRow>& rows);

/// A label above its field.
QBoxLayout* Labelled(const QString& label, TLayoutItem field);

QGroupBox* Group(const QString& title, QLayout* contents, const QString& name = {});

/// Items side by side, as many as fit, and the rest on further lines below, as in a tool bar that wraps.
/// Groups stand a gap apart; a line that begins with a group has no gap before it.
class TWrappingRow : public QLayout {
public:
    explicit TWrappingRow(int gap) : FGap(gap) {}
    ~TWrappingRow() override;

    /// The next item that is added begins a group.
    void StartGroup() { FGroupStarts.push_back(static_cast<int>(FItems.size())); }

    void addItem(QLayoutItem* item) override { FItems.push_back(item); }
    int count() const override { return static_cast<int>(FItems.size()); }
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;

    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    /// Places the items within the width of `rect` when `place` is set, and answers the room that they take.
    QSize Arrange(const QRect& rect, bool place) const;

    int FGap;
    std::vector<QLayoutItem*> FItems;
    std::vector<int> FGroupStarts;
};
