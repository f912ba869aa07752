#include "platform/desktop/MessageBoxes.h"

#include "platform/desktop/Controls.h"
#include "platform/desktop/Glyphs.h"
#include "platform/desktop/Modal.h"
#include "platform/desktop/Strings.h"

#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLayout>
#include <QMessageBox>

namespace {

/// Qt's message box, but that a Yes/No question must be answered and that the caption is never cut.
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

    // Qt sizes the box anew on each of these.
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        MakeRoomForCaption();
    }

    bool event(QEvent* event) override
    {
        const bool used = QMessageBox::event(event);
        if (event->type() == QEvent::LayoutRequest)
            MakeRoomForCaption();
        return used;
    }

private:
    /// Qt lets Esc and the title bar's close button answer No where there is no Cancel, and at some questions
    /// No is the bold answer.
    bool MustBeAnswered() const { return standardButtons() == (QMessageBox::Yes | QMessageBox::No); }

    /// Qt makes room for the caption in a font of its own and for two buttons beside it. A window manager
    /// that shows it in a larger bold face beside an icon and three buttons would cut it to "...".
    void MakeRoomForCaption()
    {
        QFont bold = font();
        bold.setBold(true);
        const QFontMetrics metrics(bold);
        const QString shown =
            windowTitle().isEmpty() ? QGuiApplication::applicationDisplayName() : windowTitle();
        const int least = metrics.horizontalAdvance(shown) * 5 / 4 + 8 * metrics.height();
        if (isVisible() && width() < least)
            setFixedSize(least,
                         layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(least) : height());
    }
};

std::optional<TGlyph> GlyphOf(TBoxIcon icon)
{
    switch (icon) {
    case TBoxIcon::Information: return TGlyph::Information;
    case TBoxIcon::Question: return TGlyph::Question;
    case TBoxIcon::Warning: return TGlyph::Warning;
    case TBoxIcon::Error: return TGlyph::Error;
    default: return std::nullopt;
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
    TBox dialog(QMessageBox::NoIcon, ToQString(box.caption), {}, QtButtons(box.buttons), owner);
    // Qt's own pictures are drawn for 100 % only.
    if (const std::optional<TGlyph> glyph = GlyphOf(box.icon)) {
        const int size = dialog.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &dialog);
        dialog.setIconPixmap(MessageBoxPicture(*glyph, size, dialog.devicePixelRatio()));
    }
    SetGlyphs(*dialog.findChild<QDialogButtonBox*>());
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
    dialog.sizeHint(); // which makes the buttons
    SetGlyphs(*dialog.findChild<QDialogButtonBox*>());
    LimitCharacters(field, 255);
    SetWidthInCharacters(field, 45);
    if (!ShowModal(dialog))
        return std::nullopt;
    return dialog.textValue().toStdString();
}
