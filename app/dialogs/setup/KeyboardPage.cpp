/*
 * Shows a keyboard whose checked key chooses which translation the edit shows and changes. A
 * button's id in FKeys is its index in Keys, and CurrentCharacter turns that id and the state of
 * ShiftBtn into a character. Toggling a key or Shift runs ShowTranslation, which fills the edit;
 * typing there stores the text for the same character.
 */
#include "app/dialogs/setup/KeyboardPage.h"

#include "app/settings/KeyMap.h"
#include "platform/desktop/Layout.h"

#include <algorithm>

namespace {

// `shifted` stays 0 for a key without a second character. Legend turns that into an empty string,
// and TKeyCap then draws one legend.
struct TKey {
    const char* name;
    char plain;
    char shifted = 0;
};

/// A key's place here is its button's id.
constexpr TKey Keys[] = {
    {"TildeBtn", '~', '`'},     {"ExclamationBtn", '!'},     {"AtBtn", '@'},
    {"HashBtn", '#'},           {"DollarBtn", '$'},          {"PercentBtn", '%'},
    {"CaretBtn", '^'},          {"AmpersandBtn", '&'},       {"AsteriskBtn", '*'},
    {"LeftParBtn", '('},        {"RightParBtn", ')'},        {"DashBtn", '-', '_'},
    {"EqualsBtn", '=', '+'},    {"LSqBracketBtn", '[', '{'}, {"RSqBracketBtn", ']', '}'},
    {"SemiColonBtn", ';', ':'}, {"AposBtn", '\'', '"'},      {"CommaBtn", ',', '<'},
    {"PeriodBtn", '.', '>'},    {"FSlashBtn", '/', '?'},
};

QString Legend(char character)
{
    return character ? QString(QLatin1Char(character)) : QString();
}

} // namespace

TKeyboardPage::TKeyboardPage()
{
    LimitCharacters(CurrentEdit, static_cast<qsizetype>(LongestKeyTranslation));
    setLayout(Column({
        NewLabel("Select key and enter desired text in the 'Translation' box."),
        Row({Stretch, NewKeyboard(), Stretch}),
        Row({Stretch, Form({{"Translation", CurrentEdit}}), Stretch}),
        Stretch,
    }));
    layout()->setSpacing(14);
    setTabOrder(FKeys.buttons().constLast(), ShiftBtn);

    // The arrow keys move from key to key without a click, so they leave the focus on the keyboard.
    for (TKeyCap* key : findChildren<TKeyCap*>()) {
        // ShiftBtn is among these keys, so pressing Shift also shows the translation of the key's
        // other character.
        connect(key, &QAbstractButton::toggled, this, &TKeyboardPage::ShowTranslation);
        OnClick(key, [this] {
            CurrentEdit->setFocus();
            CurrentEdit->selectAll();
        });
    }
    connect(CurrentEdit, &QLineEdit::textChanged, this,
            [this] { SetKeyTranslation(CurrentCharacter(), TextOf(CurrentEdit)); });
    // Comes last, when the connections stand, so that the edit is filled at once. It also gives
    // CurrentCharacter a checked key; without one checkedId() is -1, which is no index in Keys.
    findChild<TKeyCap*>("LSqBracketBtn")->setChecked(true);
}

QLayout* TKeyboardPage::NewKeyboard()
{
    const auto newRow = [this](qreal indent, std::string_view characters) {
        QBoxLayout* row = Row({});
        // The indents stagger the rows in units of a key: with a pitch of 46, 1.5 gives 69 pixels.
        row->addSpacing(qRound(indent * TKeyCap::Pitch(fontMetrics())));
        for (const char character : characters)
            AddKey(row, character);
        row->addStretch();
        return row;
    };
    QLayout* keyboard = Column({
        newRow(0, "~!@#$%^&*()-="),
        newRow(1.5, "QWERTYUIOP[]"),
        newRow(1.75, "ASDFGHJKL;'"),
        Row({ShiftBtn, newRow(0, "ZXCVBNM,./")}),
    });
    keyboard->setSpacing(0);
    return keyboard;
}

void TKeyboardPage::AddKey(QBoxLayout* row, char character)
{
    // Letters are not in the table, so they become disabled caps outside FKeys that only complete
    // the picture. '[' is found at index 13, which becomes its id.
    const TKey* key = std::ranges::find(Keys, character, &TKey::plain);
    if (key == std::end(Keys)) {
        auto* letter = new TKeyCap(Legend(character));
        letter->setEnabled(false);
        row->addWidget(letter);
        return;
    }
    auto* cap = NewNamed<TKeyCap>(key->name, Legend(key->plain), Legend(key->shifted));
    connect(ShiftBtn, &QAbstractButton::toggled, cap, &TKeyCap::SetShifted);
    // Tab stops only at the key that is down.
    cap->setFocusPolicy(Qt::ClickFocus);
    connect(cap, &QAbstractButton::toggled, cap,
            [cap](bool down) { cap->setFocusPolicy(down ? Qt::StrongFocus : Qt::ClickFocus); });
    FKeys.addButton(cap, static_cast<int>(key - Keys));
    row->addWidget(cap);
}

void TKeyboardPage::ShowTranslation()
{
    if (const char character = CurrentCharacter()) {
        // Filling the edit would otherwise emit textChanged and store the shown text as if it had
        // been typed.
        const QSignalBlocker notTyped(CurrentEdit);
        SetText(CurrentEdit, KeyTranslation(character));
    }
}

char TKeyboardPage::CurrentCharacter() const
{
    // Id 13 gives '[', or '{' while Shift is down.
    const TKey& key = Keys[FKeys.checkedId()];
    return ShiftBtn->isChecked() ? key.shifted : key.plain;
}
