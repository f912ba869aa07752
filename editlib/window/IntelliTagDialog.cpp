#include "editlib/window/IntelliTagDialog.h"

#include "platform/base/CodePage.h"
#include "platform/desktop/Help.h"
#include "platform/desktop/Strings.h"

#include <QGridLayout>

namespace {

constexpr qsizetype LongestSearchText = 47;
constexpr qsizetype LongestTag = 63;

/// One entry for each line, and several for a long one. What follows the last line end is an entry too.
TStrings ReadTagList()
{
    constexpr size_t longestEntry = 127;
    const std::optional<std::string> contents = TryReadWholeFile("tags.rc");
    TStrings tags;
    for (const std::string& line : contents ? SplitLines(*contents + "\n") : TStrings()) {
        std::string_view rest = line;
        do {
            tags.push_back(FirstCharacters(rest, longestEntry));
            rest.remove_prefix(tags.back().size());
        } while (!rest.empty());
    }
    return tags;
}

template <class TChoice>
QRadioButton* NewChoice(QButtonGroup& group, TChoice value, const QString& name, const QString& caption)
{
    QRadioButton* button = NewRadioButton(name, caption);
    group.addButton(button, static_cast<int>(value));
    return button;
}

} // namespace

TIntelliTagDialog::TIntelliTagDialog(QWidget* owner, const IntelliTagSettings& settings)
    : TDialog(owner, "IntelliTagDialog", "Intelligent Tag Insertion")
{
    QLabel* secondTagLabel = NewLabel("Second Tag");
    QRadioButton* both = NewChoice(FPlaces, TTagPlace::Both, "BothRadio", "both");
    QDialogButtonBox* buttons = Buttons({.ok = "OkButton", .cancel = "CancelButton", .help = "HelpButton"});
    // Help stands apart at the left of the row, where every kind of desktop puts a button of this role.
    QPushButton* help = buttons->button(QDialogButtonBox::Help);
    buttons->removeButton(help);
    buttons->addButton(help, QDialogButtonBox::ResetRole);

    // The field stands beside the choices, and the longest choice reaches in below it.
    auto* search = new QGridLayout;
    search->addWidget(
        NewChoice(FSearchTypes, TLineSearch::StartingWith, "StartingWithRadio", "starting with"), 0, 0);
    search->addWidget(NewChoice(FSearchTypes, TLineSearch::Containing, "ContainingRadio", "containing"), 1,
                      0);
    search->addWidget(NewChoice(FSearchTypes, TLineSearch::EndingWith, "EndingWithRadio", "ending with"), 2,
                      0);
    search->addWidget(
        NewChoice(FSearchTypes, TLineSearch::Expression, "ExpressionRadio", "containing regular expression"),
        3, 0, 1, 2);
    search->addWidget(SearchEdit, 1, 1, 2, 1, Qt::AlignVCenter);
    search->setColumnStretch(1, 1);
    SetWidthInCharacters(SearchEdit, 24);
    setLayout(Column({
        Group("Search for all lines", search),
        Group("Insert tag(s) at",
              Row({
                  Column({NewChoice(FPlaces, TTagPlace::StartOfLine, "StartOfLineRadio", "start of line"),
                          NewChoice(FPlaces, TTagPlace::EndOfLine, "EndOfLineRadio", "end of line"), both}),
                  Column({NewLabel("First Tag"), FirstTagCombo, secondTagLabel, SecondTagCombo}),
              })),
        Row({CaseCheck, ConfirmCheck}),
        buttons,
    }));
    SetClientSize(360, 0);

    const TStrings tags = ReadTagList();
    for (QComboBox* combo : {FirstTagCombo, SecondTagCombo}) {
        SetItems(combo, tags);
        // Typing has its limit, but a tag from the list is never cut short of its closing bracket.
        qsizetype longest = LongestTag;
        for (const std::string& tag : tags)
            longest = std::max(longest, ToQString(tag).toUcs4().size());
        LimitCharacters(combo, longest);
    }
    LimitCharacters(SearchEdit, std::max(LongestSearchText, ToQString(settings.searchText).toUcs4().size()));
    SearchEdit->setText(ToQString(settings.searchText));
    SearchEdit->setFocus();
    FSearchTypes.button(static_cast<int>(settings.searchType))->setChecked(true);
    FPlaces.button(static_cast<int>(settings.insertAt))->setChecked(true);
    CaseCheck->setChecked(settings.caseSensitive);
    ConfirmCheck->setChecked(settings.requireConfirmation);

    for (QWidget* control : std::initializer_list<QWidget*>{secondTagLabel, SecondTagCombo}) {
        control->setEnabled(both->isChecked());
        connect(both, &QRadioButton::toggled, control, &QWidget::setEnabled);
    }
    // Moved to the left, Help would otherwise be the last stop of Tab, which then never reached OK or Cancel.
    QWidget::setTabOrder(ConfirmCheck, help);
    QWidget::setTabOrder(help, buttons->button(QDialogButtonBox::Ok));
    QWidget::setTabOrder(buttons->button(QDialogButtonBox::Ok), buttons->button(QDialogButtonBox::Cancel));
    help->setText("&Help");
    OnClick(help, [this] { ShowHelpContext(this, 14); });
    FixBorder();
}

IntelliTagSettings TIntelliTagDialog::Settings() const
{
    return {.searchType = static_cast<TLineSearch>(FSearchTypes.checkedId()),
            .searchText = TextOf(SearchEdit),
            .insertAt = static_cast<TTagPlace>(FPlaces.checkedId()),
            .firstTag = TextOf(FirstTagCombo),
            .secondTag = TextOf(SecondTagCombo),
            .requireConfirmation = ConfirmCheck->isChecked(),
            .caseSensitive = CaseCheck->isChecked()};
}
