/*
 * Takes a URL, typed or picked, and on confirming adds it to UrlHistory, which TInsertURLBox uses
 * as well.
 */
#include "app/dialogs/OpenURL.h"

TOpenURL::TOpenURL(QWidget* owner) : TDialog(owner, "OpenURL", "Open URL")
{
    SetWidthInCharacters(URLCombo, 75);
    setLayout(Column({
        Labelled("Enter URL:", URLCombo),
        Stretch,
        Buttons({.ok = "OKButton", .cancel = "CancelButton"}),
    }));
}

bool TOpenURL::Confirm()
{
    RememberText(URLCombo, UrlHistory);
    return true;
}
