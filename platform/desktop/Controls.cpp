#include "platform/desktop/Controls.h"

#include "platform/base/CodePage.h"
#include "platform/base/GraphemeClusters.h"
#include "platform/desktop/Modal.h"
#include "platform/desktop/Strings.h"

#include <QTextDocument>
#include <QValidator>

#include <algorithm>
#include <limits>

namespace {

/// Qt would silently cut a text at 32,767 characters.
constexpr int AnyLength = std::numeric_limits<int>::max();

qsizetype CharacterCount(QStringView text)
{
    return text.size() - std::ranges::count_if(text, [](QChar unit) { return unit.isLowSurrogate(); });
}

/// Qt's own limit counts UTF-16 units, and would keep half of an emoji. This one counts characters, and cuts
/// what goes in only where the caret could stand, so that a flag or a letter with its accent is kept whole or
/// left out. Nothing that the field held before is given up for what goes in.
class TCharacterLimit : public QValidator {
public:
    TCharacterLimit(qsizetype longest, QLineEdit* edit)
        : QValidator(edit), FLongest(longest), FHeld(edit->text())
    {
        connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { FHeld = text; });
    }

    State validate(QString& text, int& caret) const override
    {
        if (CharacterCount(text) <= FLongest)
            return Acceptable;
        // What went in lies between what the text held and holds now both begin and both end with.
        const auto [held, now] = std::ranges::mismatch(FHeld, text);
        qsizetype start = now - text.begin();
        if (start > 0 && start < text.size() &&
            text[start].isLowSurrogate()) // two indicators differ only in their second half
            --start;
        qsizetype sameEnd = 0;
        while (sameEnd < std::min(FHeld.size(), text.size()) - start &&
               FHeld[FHeld.size() - 1 - sameEnd] == text[text.size() - 1 - sameEnd])
            ++sameEnd;
        qsizetype end = text.size() - sameEnd;
        if (end < text.size() && text[end].isLowSurrogate())
            ++end;
        const qsizetype kept =
            CharacterCount(QStringView(text).first(start)) + CharacterCount(QStringView(text).sliced(end));

        // The longest start of what went in that fits, and ends between two clusters of the whole text.
        const std::string bytes = text.toStdString();
        const size_t first = QStringView(text).first(start).toUtf8().size();
        const size_t last = bytes.size() - QStringView(text).sliced(end).toUtf8().size();
        const size_t fits = first + PrefixLength(std::string_view(bytes).substr(first, last - first),
                                                 std::max<qsizetype>(FLongest - kept, 0), TCodePage::Utf8);
        const size_t cutByte = std::max(first, GraphemeStart(bytes, fits));
        const qsizetype cut = start + QString::fromStdString(bytes.substr(first, cutByte - first)).size();
        text.remove(cut, end - cut);
        if (caret > cut)
            caret = static_cast<int>(std::max(cut, caret - (end - cut)));
        return Acceptable;
    }

private:
    qsizetype FLongest;
    QString FHeld;
};

} // namespace

QLabel* NewLabel(const QString& text, const QString& name)
{
    auto* label = NewNamed<QLabel>(name);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

QLabel* NewParagraph(const QString& text, const QString& name)
{
    QLabel* label = NewLabel(text, name);
    label->setWordWrap(true);
    return label;
}

QLineEdit* NewEdit(const QString& name)
{
    auto* edit = NewNamed<QLineEdit>(name);
    edit->setMaxLength(AnyLength);
    return edit;
}

QPlainTextEdit* NewMemo(const QString& name)
{
    auto* memo = NewNamed<QPlainTextEdit>(name);
    memo->setTabChangesFocus(true);
    return memo;
}

QComboBox* NewCombo(const QString& name, const TStrings& items)
{
    auto* combo = NewNamed<QComboBox>(name);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCompleter(nullptr);
    combo->setDuplicatesEnabled(true); // or Enter would swap the text for an item in another letter case
    combo->lineEdit()->setMaxLength(AnyLength);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(10);
    combo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    SetItems(combo, items);
    return combo;
}

QCheckBox* NewCheckBox(const QString& name, const QString& caption, bool checked)
{
    auto* box = NewNamed<QCheckBox>(name, caption);
    box->setChecked(checked);
    return box;
}

QRadioButton* NewRadioButton(const QString& name, const QString& caption, bool checked)
{
    auto* button = NewNamed<QRadioButton>(name, caption);
    button->setChecked(checked);
    return button;
}

QPushButton* NewButton(const QString& name, const QString& caption)
{
    auto* button = NewNamed<QPushButton>(name, caption);
    button->setAutoDefault(false);
    return button;
}

void OnClick(QAbstractButton* button, std::function<void()> handler)
{
    QObject::connect(button, &QAbstractButton::clicked, button,
                     [button, handler = std::move(handler)] { RunGuarded(button->window(), handler); });
}

void SetHint(QWidget* widget, const QString& hint)
{
    widget->setToolTip(Qt::mightBeRichText(hint) ? Qt::convertFromPlainText(hint) : hint);
}

void LimitCharacters(QLineEdit* edit, qsizetype count)
{
    edit->setMaxLength(AnyLength);
    edit->setValidator(new TCharacterLimit(count, edit));
}

void LimitCharacters(QComboBox* combo, qsizetype count)
{
    LimitCharacters(combo->lineEdit(), count);
}

void SetWidthInCharacters(QWidget* widget, int characters)
{
    widget->setMinimumWidth(characters * widget->fontMetrics().averageCharWidth());
}

void SetWidthForNumber(QLineEdit* edit)
{
    edit->setFixedWidth(10 * edit->fontMetrics().averageCharWidth());
}

std::string TextOf(const QLineEdit* edit)
{
    return edit->text().toStdString();
}

std::string TextOf(const QComboBox* combo)
{
    return combo->currentText().toStdString();
}

void SetText(QLineEdit* edit, std::string_view text)
{
    edit->setText(ToQString(text));
}

void SetText(QComboBox* combo, std::string_view text)
{
    combo->setEditText(ToQString(text));
}

TStrings LinesOf(const QPlainTextEdit* memo)
{
    // Not toPlainText, which turns a no-break space into a blank.
    QString text = memo->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n');
    return SplitLines(text.toStdString());
}

void SetLines(QPlainTextEdit* memo, const TStrings& lines)
{
    QStringList texts;
    for (const std::string& line : lines)
        texts << ToQString(line);
    memo->setPlainText(texts.join(u'\n'));
}

TStrings ItemsOf(const QComboBox* combo)
{
    TStrings items;
    for (int i = 0; i < combo->count(); ++i)
        items.push_back(combo->itemText(i).toStdString());
    return items;
}

void SetItems(QComboBox* combo, const TStrings& items)
{
    const QSignalBlocker quiet(combo);
    const QString text = combo->currentText();
    combo->clear();
    for (const std::string& item : items)
        combo->addItem(ToQString(item));
    combo->setCurrentIndex(-1);
    combo->setEditText(text);
}
