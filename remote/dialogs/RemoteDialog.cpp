// The window: its layout, its buttons and the saved configurations.

#include "remote/dialogs/RemoteDialog.h"

#include "platform/desktop/Help.h"
#include "platform/desktop/Modal.h"
#include "remote/protocol/FtpSettings.h"

#include <QKeyEvent>
#include <QScopeGuard>

TRemoteDialog::TRemoteDialog(QWidget* owner, const TRemoteDialogTexts& texts)
    : TDialog(owner, texts.name, texts.caption), FTexts(texts)
{
}

void TRemoteDialog::FormShow(QPushButton* transferButton, QLayout* fileFields)
{
    FTransferButton = transferButton;
    Arrange(fileFields);
    ConnectHandlers();
    SetButtonState(TButtonState::Idle);

    FPassive = PassiveMode();
    PASVCheck->setChecked(FPassive);
    SetItems(ConfigCombo, ConfigNames());
    SelectConfig(LastConfigName());
    ConfigComboClick();
}

void TRemoteDialog::Arrange(QLayout* fileFields)
{
    setLayout(Column({
        Row({
            Labelled("Configuration" + FTexts.labelEnd, Row({ConfigCombo, ConfigSaveButton})),
            Labelled("FTP Host" + FTexts.labelEnd, HostEdit),
            Labelled("Username" + FTexts.labelEnd, UsernameEdit),
            Labelled("Password" + FTexts.labelEnd, PasswordEdit),
        }),
        Row({LoginButton, LogoutButton, DirButton, FTransferButton, AbortButton, Stretch, CloseButton,
             BitBtn1}),
        fileFields,
        DirListBox,
        Row({NewLabel("Remote Dir:"), RemoteDirEdit, CWDButton, CDUPButton}),
        Row({StatusLabel, Column({PASVCheck, BinaryCheck})}),
    }));
    PasswordEdit->setEchoMode(QLineEdit::Password);
    RemoteDirEdit->setFrame(false);
    SetHint(CWDButton, "Change to a directory");
    SetHint(CDUPButton, "Change to the parent directory");

    // The status line takes the room that is left, so no reply makes the dialog wider.
    QSizePolicy policy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    policy.setHorizontalStretch(1);
    policy.setHeightForWidth(true);
    StatusLabel->setSizePolicy(policy);
    StatusLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetWidthInCharacters(DirListBox, 80);

    // A fixed border: the user can neither size nor maximise the dialog, but a long reply makes it taller.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void TRemoteDialog::ConnectHandlers()
{
    OnClick(ConfigSaveButton, [this] { ConfigSaveButtonClick(); });
    OnClick(LoginButton, [this] { LoginButtonClick(); });
    OnClick(LogoutButton, [this] { LogoutButtonClick(); });
    OnClick(DirButton, [this] { DirButtonClick(); });
    OnClick(CWDButton, [this] { CWDButtonClick(); });
    OnClick(CDUPButton, [this] { CDUPButtonClick(); });
    OnClick(AbortButton, [this] { AbortButtonClick(); });
    OnClick(CloseButton, [this] { reject(); });
    OnClick(BitBtn1, [this] { ShowHelpTopic(this, FTexts.helpTopic); });
    // Qt takes typing a listed name for choosing it, which would load over the fields that are to be saved.
    disconnect(ConfigCombo->lineEdit(), &QLineEdit::editingFinished, ConfigCombo, nullptr);
    connect(ConfigCombo, &QComboBox::activated, this, &TRemoteDialog::ConfigComboClick);
    connect(DirListBox, &TMyListBox::OnDblClick, this,
            [this] { RunGuarded(this, [this] { DirListBoxDblClick(); }); });

    // Enter presses the button that goes with the field.
    for (QLineEdit* field : {HostEdit, UsernameEdit, PasswordEdit})
        connect(field, &QLineEdit::returnPressed, LoginButton, &QPushButton::click);
    connect(RemoteFileEdit, &QLineEdit::returnPressed, FTransferButton, &QPushButton::click);
    connect(RemoteDirEdit, &QLineEdit::returnPressed, DirButton, &QPushButton::click);
}

void TRemoteDialog::done(int result)
{
    if (!std::exchange(FClosed, true))
        RunGuarded(this, [this] { FormClose(); });
    TDialog::done(result);
}

void TRemoteDialog::FormClose()
{
    // Nobody would see the answer to QUIT, so a silent server is not allowed to hold the window up.
    if (FButtonState == TButtonState::LoggedIn)
        Client().Leave();
    if (FConnection)
        Client().FtpAbort();
    SetPassiveMode(FPassive);
}

bool TRemoteDialog::event(QEvent* event)
{
    const TMessage* message = TMessage::From(event);
    if (!message || message->number != WM_FTPSTATUS)
        return TDialog::event(event);
    FtpStatusMessage(static_cast<TFtpReport>(message->wParam));
    return true;
}

void TRemoteDialog::keyPressEvent(QKeyEvent* event)
{
    auto* focusedButton = qobject_cast<QPushButton*>(focusWidget());
    // A stray Esc must not break a transfer off unnoticed: the dialog stays up, and reports the failure.
    if (event->key() == Qt::Key_Escape && FButtonState == TButtonState::Busy)
        AbortButton->click();
    else if (focusedButton && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter))
        focusedButton->click();
    else
        TDialog::keyPressEvent(event);
}

bool TRemoteDialog::SelectConfig(std::string_view name)
{
    const TStrings names = ItemsOf(ConfigCombo);
    const auto found = std::ranges::find(names, LowerCase(name), LowerCase);
    if (found != names.end())
        ConfigCombo->setCurrentIndex(static_cast<int>(found - names.begin()));
    return found != names.end();
}

void TRemoteDialog::ConfigComboClick()
{
    const TFtpConfig config = ReadConfig(TextOf(ConfigCombo));
    SetText(HostEdit, config.host);
    SetText(UsernameEdit, config.username);
    SetText(PasswordEdit, config.password);
    RemoteDirEdit->SetName(config.directory);
    // Settings that cannot be written are no reason to keep the dialog from opening.
    RunGuarded(isVisible() ? this : parentWidget(), [this] { SetLastConfigName(TextOf(ConfigCombo)); });
}

void TRemoteDialog::ConfigSaveButtonClick()
{
    SaveConfig(TextOf(ConfigCombo), {.host = TextOf(HostEdit),
                                     .username = TextOf(UsernameEdit),
                                     .password = TextOf(PasswordEdit),
                                     .directory = RemoteDirEdit->Name()});
    SetItems(ConfigCombo, ConfigNames());
    SelectConfig(TextOf(ConfigCombo));
}

TRemoteDialog::TButtonState TRemoteDialog::SetButtonState(TButtonState state)
{
    LoginButton->setEnabled(state == TButtonState::Idle);
    for (QPushButton* button : {LogoutButton, DirButton, CWDButton, CDUPButton, FTransferButton})
        button->setEnabled(state == TButtonState::LoggedIn);
    CloseButton->setEnabled(state != TButtonState::Busy);
    AbortButton->setEnabled(state == TButtonState::Busy);
    return std::exchange(FButtonState, state);
}

void TRemoteDialog::SetBusyCursor(bool busy)
{
    setCursor(busy ? Qt::BusyCursor : Qt::ArrowCursor);
    for (QLineEdit* field : findChildren<QLineEdit*>())
        field->setCursor(busy ? Qt::BusyCursor : Qt::IBeamCursor);
}

void TRemoteDialog::WhileBusy(const std::function<void()>& operation)
{
    // A button loses the focus when it is disabled. The list keeps it meanwhile, where no key does harm.
    auto* pressed = qobject_cast<QPushButton*>(focusWidget());
    if (pressed)
        DirListBox->setFocus();
    const TButtonState before = SetButtonState(TButtonState::Busy);
    SetBusyCursor(true);
    const QScopeGuard restore([&] {
        SetBusyCursor(false);
        // A connection that can no longer be used is closed, and shows so, for the user to log in anew.
        const bool lost = FConnection && Client().IsAborted();
        if (lost)
            Client().Leave();
        SetButtonState(lost ? TButtonState::Idle : before);
        if (pressed && pressed != LoginButton)
            pressed->setFocus();
    });
    operation();
    if (FClosed)
        throw TOwnerClosed();
}

void TRemoteDialog::ShowStatus(std::string_view text)
{
    StatusLabel->setText(ToQString(text));
}
