#pragma once

#include "app/dialogs/setup/KeyCap.h"
#include "platform/desktop/Controls.h"

#include <QButtonGroup>

class QBoxLayout;

/// Edits the key translation map on a picture of the keyboard. What is typed is in force at once.
class TKeyboardPage : public QWidget {
    Q_OBJECT

public:
    TKeyboardPage();

private:
    QLayout* NewKeyboard();
    void AddKey(QBoxLayout* row, char character);
    void ShowTranslation();
    /// The character of the key that is down; 0 when it has none in the present Shift state.
    char CurrentCharacter() const;

    QButtonGroup FKeys;

    TKeyCap* const ShiftBtn = NewNamed<TKeyCap>("ShiftBtn", "Shift", "", 2.25);
    QLineEdit* const CurrentEdit = NewEdit("CurrentEdit");
};
