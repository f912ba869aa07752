#pragma once

#include "app/designers/form/NewControl.h"

#include <QAbstractButton>
#include <QFrame>

#include <map>
#include <optional>

/// A button for each kind of control. At most one is down, and a second click lets it up again.
class TControlPalette : public QFrame {
    Q_OBJECT

public:
    TControlPalette();

    /// Lets up the button that is down, and tells its kind.
    std::optional<TControlKind> TakeChoice();

signals:
    void ChoiceChanged(bool hasChoice);

private:
    void Choose(std::optional<TControlKind> choice);

    std::map<TControlKind, QAbstractButton*> FButtons;
    std::optional<TControlKind> FChoice;
};
