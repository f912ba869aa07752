#pragma once

#include "app/dialogs/HistoryCombo.h"
#include "platform/desktop/Dialog.h"

/// Asks for the address of a page to fetch.
class TOpenURL : public TDialog {
    Q_OBJECT

public:
    explicit TOpenURL(QWidget* owner);

    std::string Url() const { return TextOf(URLCombo); }

private:
    bool Confirm() override;

    QComboBox* const URLCombo = NewHistoryCombo("URLCombo", UrlHistory);
};
