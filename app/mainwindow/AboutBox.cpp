#include "app/mainwindow/AboutBox.h"

#include "app/mainwindow/Pictures.h"
#include "platform/desktop/Help.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

QWidget* NewNamePanel()
{
    QLabel* icon = NewLabel({}, "ProgramIcon");
    icon->setPixmap(ToIcon(ProgramPicture).pixmap({80, 80}, icon->devicePixelRatio()));
    QLabel* name = NewLabel("Vornik Pro", "ProductName");
    QFont large = name->font();
    large.setPixelSize(26);
    name->setFont(large);

    auto* panel = new QFrame;
    panel->setFrameStyle(int{QFrame::StyledPanel} | int{QFrame::Raised});
    QBoxLayout* words = Column({Stretch, name, NewLabel("Version 1.0", "Version"), Stretch});
    words->setSpacing(2);
    panel->setLayout(Row({Stretch, icon, words, Stretch}));
    panel->layout()->setContentsMargins(32, 24, 32, 24);
    panel->layout()->setSpacing(16);
    return panel;
}

void CenterOnScreen(QWidget& window)
{
    window.adjustSize();
    window.move(window.screen()->availableGeometry().center() - window.rect().center());
}

} // namespace

// Past the window manager, the box is there at once, and takes the focus from nobody.
TSplashBox::TSplashBox() : QWidget(nullptr, Qt::SplashScreen | Qt::X11BypassWindowManagerHint)
{
    setObjectName("SplashBox");
    setWindowTitle("Vornik Pro");
    setAttribute(Qt::WA_ShowWithoutActivating);
    setLayout(Column({NewNamePanel()}));
    CenterOnScreen(*this);
    show();
    QGuiApplication::sync();
}

TAboutBox::TAboutBox(QWidget* owner) : TDialog(owner, "AboutBox", "About")
{
    QDialogButtonBox* buttons = Buttons({.ok = "OKButton"});
    QPushButton* credits = NewButton("CreditsBtn", "&Credits");
    buttons->addButton(credits, QDialogButtonBox::HelpRole);
    OnClick(credits, [this] { ShowHelpTopic(this, "acknow"); });
    setLayout(Column({NewNamePanel(), buttons}));
    buttons->button(QDialogButtonBox::Ok)->setFocus();
    CenterOnScreen(*this);
}
