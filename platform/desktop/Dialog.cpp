#include "platform/desktop/Dialog.h"

#include "platform/desktop/Glyphs.h"
#include "platform/desktop/Help.h"
#include "platform/desktop/Modal.h"

#include <QButtonGroup>
#include <QRadioButton>

TDialog::TDialog(QWidget* owner, const QString& name, const QString& caption) : QDialog(owner)
{
    setObjectName(name);
    setWindowTitle(caption);
}

bool TDialog::ShowModal()
{
    return ::ShowModal(*this);
}

void TDialog::showEvent(QShowEvent* event)
{
    // Tab visits a choice of radio buttons once, at the one that is checked, as on every desktop. Qt would
    // take whichever button stands first, until one of them has had the focus.
    for (QRadioButton* checked : findChildren<QRadioButton*>()) {
        if (!checked->isChecked())
            continue;
        QList<QAbstractButton*> choice;
        if (checked->group() && checked->group()->exclusive())
            choice = checked->group()->buttons();
        else if (checked->autoExclusive())
            choice = checked->parentWidget()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly);
        for (QAbstractButton* button : choice) {
            if (qobject_cast<QRadioButton*>(button) && (button->group() || button->autoExclusive()))
                button->setFocusPolicy(
                    static_cast<Qt::FocusPolicy>(button == checked ? button->focusPolicy() | Qt::TabFocus
                                                                   : button->focusPolicy() & ~Qt::TabFocus));
        }
    }
    QDialog::showEvent(event);
}

void TDialog::accept()
{
    RunGuarded(this, [this] {
        if (Confirm())
            QDialog::accept();
    });
}

QDialogButtonBox* TDialog::Buttons(const TDialogButtons& names)
{
    auto* box = new QDialogButtonBox;
    const auto add = [box](QDialogButtonBox::StandardButton kind, const QString& name) {
        QPushButton* button = box->addButton(kind);
        button->setObjectName(name);
        return button;
    };
    if (!names.ok.isEmpty())
        add(QDialogButtonBox::Ok, names.ok);
    if (!names.cancel.isEmpty())
        add(QDialogButtonBox::Cancel, names.cancel);
    if (!names.help.isEmpty()) {
        QPushButton* help = add(QDialogButtonBox::Help, names.help);
        if (!names.helpTopic.empty())
            OnClick(help, [this, topic = names.helpTopic] { ShowHelpTopic(this, topic); });
    }
    SetGlyphs(*box);
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    return box;
}

void TDialog::SetClientSize(int width, int height)
{
    QSize size = sizeHint().expandedTo({width, height});
    if (hasHeightForWidth())
        size.setHeight(std::max(height, heightForWidth(size.width())));
    resize(size);
}

void TDialog::FixBorder()
{
    if (!testAttribute(Qt::WA_Resized))
        adjustSize();
    setFixedSize(size());
}
