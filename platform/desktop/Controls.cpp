#include "platform/desktop/Controls.h"

#include "platform/desktop/Modal.h"
#include "platform/desktop/Strings.h"

#include <QTextDocument>
#include <QValidator>

#include <limits>

namespace {

/// Qt would silently cut a text at 32,767 characters.
constexpr int AnyLength = std::numeric_limits<int>::max();

/// Qt's own limit counts UTF-16 units, and would keep half of an emoji.
class TCharacterLimit : public QValidator {
public:
    TCharacterLimit(qsizetype longest, QObject* owner) : QValidator(owner), FLongest(longest) {}

    State validate(QString& text, int& caret) const override
    {
        qsizetype excess = text.toUcs4().size() - FLongest;
        // A field that takes text in takes it before the caret, so the new text is cut from its end.
        qsizetype end = caret;
        while (excess > 0) {
            if (end == 0)
                end = text.size();
            const qsizetype length =
                end > 1 && text[end - 1].isLowSurrogate() && text[end - 2].isHighSurrogate() ? 2 : 1;
            text.remove(end - length, length);
            end -= length;
            caret = std::min(caret, static_cast<int>(end));
            --excess;
        }
        return Acceptable;
    }

private:
    qsizetype FLongest;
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
