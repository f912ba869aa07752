#include "platform/desktop/MessageBoxes.h"

#include "platform/desktop/Controls.h"
#include "platform/desktop/Modal.h"
#include "platform/desktop/Strings.h"

#include <QCloseEvent>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMessageBox>

namespace {

/// Qt lets Esc and the title bar's close button answer No where there is no Cancel. A Yes/No question is
/// answered Yes or No, and by nothing else.
class TBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (!MustBeAnswered() || !event->matches(QKeySequence::Cancel))
            QMessageBox::keyPressEvent(event);
    }

    void closeEvent(QCloseEvent* event) override
    {
        if (MustBeAnswered())
            event->ignore();
        else
            QMessageBox::closeEvent(event);
    }

private:
    bool MustBeAnswered() const { return standardButtons() == (QMessageBox::Yes | QMessageBox::No); }
};

QMessageBox::Icon QtIcon(TBoxIcon icon)
{
    switch (icon) {
    case TBoxIcon::Information: return QMessageBox::Information;
    case TBoxIcon::Question: return QMessageBox::Question;
    case TBoxIcon::Warning: return QMessageBox::Warning;
    case TBoxIcon::Error: return QMessageBox::Critical;
    default: return QMessageBox::NoIcon;
    }
}

QMessageBox::StandardButtons QtButtons(TBoxButtons buttons)
{
    switch (buttons) {
    case TBoxButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case TBoxButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    default: return QMessageBox::Ok;
    }
}

} // namespace

TBoxAnswer ShowMessageBox(QWidget* owner, const TMessageBox& box)
{
    TBox dialog(QtIcon(box.icon), ToQString(box.caption), {}, QtButtons(box.buttons), owner);
    dialog.setTextFormat(Qt::PlainText);
    dialog.setText(ToQString(box.text));
    if (box.buttons != TBoxButtons::Ok)
        dialog.setDefaultButton(box.defaultsToNo ? QMessageBox::No : QMessageBox::Yes);
    ShowModal(dialog);

    const QMessageBox::StandardButton clicked = dialog.standardButton(dialog.clickedButton());
    if (box.buttons == TBoxButtons::Ok)
        return TBoxAnswer::Ok;
    if (clicked == QMessageBox::Yes)
        return TBoxAnswer::Yes;
    return clicked == QMessageBox::No ? TBoxAnswer::No : TBoxAnswer::Cancel;
}

void ShowInformation(QWidget* owner, std::string_view text)
{
    ShowMessageBox(owner, {std::string(text), "Information", TBoxIcon::Information});
}

void ShowWarning(QWidget* owner, std::string_view text)
{
    ShowMessageBox(owner, {std::string(text), "Warning", TBoxIcon::Warning});
}

void ShowError(QWidget* owner, std::string_view text)
{
    ShowMessageBox(owner, {std::string(text), "Error", TBoxIcon::Error});
}

std::optional<std::string> InputQuery(QWidget* owner, std::string_view caption, std::string_view prompt)
{
    QInputDialog dialog(owner);
    dialog.setWindowTitle(ToQString(caption));
    dialog.setLabelText(ToQString(prompt));
    dialog.setTextValue({}); // the field is made on first use
    auto* field = dialog.findChild<QLineEdit*>();
    field->setMaxLength(255);
    SetWidthInCharacters(field, 45);
    if (!ShowModal(dialog))
        return std::nullopt;
    return dialog.textValue().toStdString();
}
