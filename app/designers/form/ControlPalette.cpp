/*
 * Builds a column of checkable buttons from a table and keeps track of which one is chosen. A
 * click, as well as TakeChoice, goes through Choose, which sets FChoice, brings the buttons into
 * line with it and emits the signal. FChoice is what counts; the checked states merely follow it.
 */
#include "app/designers/form/ControlPalette.h"

#include "app/designers/form/ControlPictures.h"
#include "platform/desktop/Controls.h"

#include <QBoxLayout>
#include <QToolButton>

namespace {

struct TPaletteEntry {
    const char* name;
    const char* caption;
    TControlKind kind;
};

constexpr TPaletteEntry Entries[] = {
    {"EditButton", "Text", TControlKind::Text},
    {"CheckBoxButton", "CheckBox", TControlKind::CheckBox},
    {"RadioButtonButton", "RadioButton", TControlKind::RadioButton},
    {"MemoButton", "TextArea", TControlKind::TextArea},
    {"PasswordButton", "Password", TControlKind::Password},
    {"SubmitButton", "Submit", TControlKind::Submit},
    {"ResetButton", "Reset", TControlKind::Reset},
    {"SelectButton", "Select", TControlKind::Select},
};

/// In plain grey, the button that is down is hard to tell from the others.
QPalette WithTintedButtons(QPalette palette)
{
    const QColor face = palette.color(QPalette::Active, QPalette::Button);
    const QColor tint = palette.color(QPalette::Active, QPalette::Highlight);
    // Two parts of the button's own colour to one part of the highlight, per channel: 240 and 60
    // give (480 + 60) / 3 = 180. With no colour group named, the result holds for active, inactive
    // and disabled buttons alike.
    palette.setColor(QPalette::Button,
                     QColor((2 * face.red() + tint.red()) / 3, (2 * face.green() + tint.green()) / 3,
                            (2 * face.blue() + tint.blue()) / 3));
    return palette;
}

QToolButton* NewPaletteButton(const TPaletteEntry& entry)
{
    auto* button = NewNamed<QToolButton>(entry.name);
    button->setText(entry.caption);
    // The picture takes the palette before it is tinted below, so a face drawn in the Button
    // colour keeps its plain shade.
    button->setIcon(ControlPicture(entry.kind, button->palette()));
    button->setIconSize(ControlPictureSize);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    button->setCheckable(true);
    button->setAutoRaise(true);
    button->setPalette(WithTintedButtons(button->palette()));
    return button;
}

} // namespace

TControlPalette::TControlPalette()
{
    setFrameShape(StyledPanel);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(2);

    for (const TPaletteEntry& entry : Entries) {
        QToolButton* button = NewPaletteButton(entry);
        column->addWidget(button);
        FButtons[entry.kind] = button;
        // Compares with FChoice, not with the button, which Qt has already toggled by the time a
        // click is reported.
        OnClick(button,
                [this, kind = entry.kind] { Choose(kind == FChoice ? std::nullopt : std::optional(kind)); });
    }
}

std::optional<TControlKind> TControlPalette::TakeChoice()
{
    // Copied first, because Choose clears FChoice.
    const std::optional<TControlKind> choice = FChoice;
    Choose(std::nullopt);
    return choice;
}

void TControlPalette::Choose(std::optional<TControlKind> choice)
{
    FChoice = choice;
    // An empty choice equals no kind, so every button comes up. setChecked does not emit clicked.
    for (const auto& [kind, button] : FButtons)
        button->setChecked(kind == choice);
    // Emitted even if the choice is the same as before, as when TakeChoice finds nothing chosen.
    emit ChoiceChanged(choice.has_value());
}
