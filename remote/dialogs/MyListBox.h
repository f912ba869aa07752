#pragma once

#include "platform/base/Text.h"

#include <QAbstractListModel>
#include <QListView>

/// The lines of a directory listing, shown as they are needed: a listing of millions of lines is neither
/// copied nor laid out in advance.
class TListingModel : public QAbstractListModel {
    Q_OBJECT

public:
    void SetLines(TStrings lines);
    const TStrings& Lines() const { return FLines; }

    int rowCount(const QModelIndex& parent) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    TStrings FLines;
};

/// The lines of a directory listing.
class TMyListBox : public QListView {
    Q_OBJECT

public:
    TMyListBox();

    /// Selects nothing.
    void SetLines(TStrings lines);
    int Count() const { return static_cast<int>(FModel.Lines().size()); }
    /// As the server sent it, whatever its encoding. Empty when no line is selected.
    std::string SelectedLine() const;

signals:
    /// A line was selected, at another position than the one before.
    void OnChange();
    /// A line was double-clicked, or Enter was pressed on it.
    void OnDblClick();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    /// -1 when no line is selected.
    int ItemIndex() const;
    void Click();
    void Change();

    TListingModel FModel;
    int FLastIndex = -1;
};
