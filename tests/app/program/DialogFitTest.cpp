// Every dialog of the program, opened from its menus as a user would, on the screen and at the scale of the
// environment: it stands whole within the screen's free area, and its Cancel takes a click of the real mouse.
#include "tests/app/program/Program.h"

#include "app/commands/ProgramLayout.h"
#include "app/settings/WorkDir.h"

#include <QDialogButtonBox>
#include <QDirIterator>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace {

/// The button that leaves the dialog without doing anything, or its only button.
QAbstractButton* LeavingButton(QDialog& dialog)
{
    QList<QAbstractButton*> buttons = dialog.findChildren<QAbstractButton*>();
    buttons.removeIf([](const QAbstractButton* button) {
        return !button->isVisible() || !qobject_cast<const QPushButton*>(button);
    });
    for (QDialogButtonBox* box : dialog.findChildren<QDialogButtonBox*>()) {
        for (QAbstractButton* button : box->buttons()) {
            if (box->buttonRole(button) == QDialogButtonBox::RejectRole && button->isVisible())
                return button;
        }
    }
    for (const QString caption : {"Cancel", "Close", "OK"}) {
        const auto cancel = std::ranges::find_if(
            buttons, [&](const QAbstractButton* button) { return button->text().remove(u'&') == caption; });
        if (cancel != buttons.end())
            return *cancel;
    }
    return nullptr;
}

/// The button stands whole on the screen, and no scroll area hides a part of it.
bool IsInReach(const QWidget& button, const QRect& free)
{
    const QRect place(button.mapToGlobal(QPoint(0, 0)), button.size());
    return free.contains(place) && button.visibleRegion() == QRegion(button.rect());
}

/// Clicks the middle of the control with the mouse of the X server, which reaches only what is on the screen.
void ClickOnScreen(const QWidget& control)
{
    const QPointF middle =
        QPointF(control.mapToGlobal(control.rect().center())) * control.devicePixelRatioF();
    QProcess::execute("xdotool", {"mousemove", QString::number(qRound(middle.x())),
                                  QString::number(qRound(middle.y())), "click", "1"});
}

/// Checks each modal dialog as it opens, and leaves it with its Cancel.
class TDialogInspector : public QObject {
public:
    TDialogInspector() { qApp->installEventFilter(this); }
    ~TDialogInspector() override { qApp->removeEventFilter(this); }

    QStringList seen;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* dialog = event->type() == QEvent::Show ? qobject_cast<QDialog*>(watched) : nullptr;
        // The Find and Replace dialogs too, which wait for nobody. The progress box of a fetch closes by
        // itself.
        if (dialog && !event->spontaneous() && dialog->objectName() != "FetchBox")
            QTimer::singleShot(0, dialog, [this, dialog] { Inspect(*dialog); });
        return false;
    }

private:
    void Inspect(QDialog& dialog)
    {
        const QPointer<QDialog> alive(&dialog);
        const QString name =
            dialog.objectName().isEmpty() ? dialog.metaObject()->className() : dialog.objectName();
        seen << name;
        SCOPED_TRACE(name.toStdString() + " \"" + dialog.windowTitle().toStdString() + "\"");
        if (qobject_cast<QMessageBox*>(&dialog)) {
            // Qt sizes a message box to its few lines. And one that the edit window shows in answer to this
            // test's command is at times mapped at the top left corner of the screen, which the program's own
            // are not.
            dialog.reject();
            return;
        }
        // The frame comes a moment after the window, and the window manager may move the window meanwhile.
        const QRect free = dialog.screen()->availableGeometry();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog.windowHandle()->frameMargins().isNull(); }, 10000));
        // Until it has stood still for a while.
        QRect last;
        (void)QTest::qWaitFor(
            [&] {
                QTest::qWait(150);
                return std::exchange(last, dialog.frameGeometry()) == dialog.frameGeometry();
            },
            3000);
        const QRect frame = dialog.frameGeometry();
        EXPECT_TRUE(free.contains(frame))
            << "The frame " << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height()
            << " is not within " << free.width() << "x" << free.height();
        for (QAbstractButton* ok : dialog.findChildren<QAbstractButton*>()) {
            if (ok->isVisible() && ok->text().remove(u'&') == u"OK") {
                EXPECT_TRUE(IsInReach(*ok, free)) << "OK is out of reach";
            }
        }
        QAbstractButton* cancel = LeavingButton(dialog);
        if (!cancel) {
            ADD_FAILURE() << "No button leaves the dialog";
        } else {
            EXPECT_TRUE(IsInReach(*cancel, free)) << cancel->text().toStdString() << " is out of reach";
            ClickOnScreen(*cancel);
            EXPECT_TRUE(QTest::qWaitFor([&] { return !alive || !alive->isVisible(); }, 3000))
                << cancel->text().toStdString() << " takes no click";
        }
        if (alive && alive->isVisible())
            alive->reject();
    }
};

/// The names that the program's dialogs give themselves, from the sources.
QStringList DialogNamesInTheCode()
{
    QStringList names;
    const QRegularExpression named(R"re(TDialog\((?:owner|editWindow), "(\w+)")re");
    const QRegularExpression chosen(R"re(TDialog\(\w+, \w+ == \w+::\w+ \? "(\w+)" : "(\w+)")re");
    for (const char* folder : {"app", "editlib", "remote", "platform"}) {
        QDirIterator files(QString(VORNIK_SOURCE_DIR) + "/" + folder, {"*.cpp"}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            EXPECT_TRUE(file.open(QIODevice::ReadOnly));
            const QString code = QString::fromUtf8(file.readAll()).simplified();
            for (const QRegularExpression& pattern : {named, chosen}) {
                for (const QRegularExpressionMatch& match : pattern.globalMatch(code)) {
                    for (int i = 1; i <= pattern.captureCount(); ++i)
                        names << match.captured(i);
                }
            }
        }
    }
    EXPECT_GE(names.size(), 20);
    return names;
}

/// Every item of the program's menus, as the menu bar and the context menu offer them.
QList<QAction*> MenuItems(const QWidget& form)
{
    QList<QAction*> items;
    for (const QMenu* menu : form.findChildren<QMenu*>()) {
        for (QAction* item : menu->actions()) {
            if (!item->isSeparator() && !item->menu() && !items.contains(item))
                items << item;
        }
    }
    return items;
}

} // namespace

TEST(DialogFit, EveryDialogOpensWithinTheScreenAndCancelTakesAClickThere)
{
    // What leaves the program, or starts another.
    const QStringList left = {"FileExitItem", "TestHTMLDocument1"};
    SetWorkDir(std::filesystem::current_path());
    TMainForm form(ProgramLayout());
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    TDialogInspector inspector;
    for (QAction* item : MenuItems(form)) {
        if (left.contains(item->objectName()))
            continue;
        SCOPED_TRACE(item->objectName().toStdString());
        if (!form.ActiveDocument()) {
            WriteWholeFile("page.htm", "<p>Some words</p>\n");
            form.OpenInNewWindow("page.htm");
        }
        if (item->isEnabled())
            item->trigger();
        // A dialog that waits for nobody, such as Find, is still open.
        EXPECT_TRUE(QTest::qWaitFor(
            [] {
                const QWidgetList windows = QApplication::topLevelWidgets();
                return std::ranges::none_of(windows, [](const QWidget* window) {
                    return qobject_cast<const QDialog*>(window) && window->isVisible();
                });
            },
            10000));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    auto& button = Child<QWidget>(form, "CustButton1");
    QTest::mouseClick(&button, Qt::RightButton, {}, button.rect().center());

    // Every dialog of the program, as its code names them, but those that open only from within another, or
    // in a transfer.
    const QStringList within = {"CellProperty", "FormInputProp",    "FormSelectProp", "FormTextAreaProp",
                                "TablePreview", "RemoteFileAskDlg", "FetchBox"};
    for (const QString& name : DialogNamesInTheCode()) {
        if (!within.contains(name)) {
            EXPECT_TRUE(inspector.seen.contains(name))
                << name.toStdString() << " was not seen among " << inspector.seen.join(" ").toStdString();
        }
    }
    for (const char* name : {"QFileDialog", "QInputDialog"})
        EXPECT_TRUE(inspector.seen.contains(name)) << name;
}
