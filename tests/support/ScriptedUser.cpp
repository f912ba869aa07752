/*
 * Answers modal dialogs while the test's own call is still blocked inside them. The Will functions
 * put steps into a queue, so they must be called before the dialog comes up. An event filter on
 * the application notices each modal dialog being shown and has Work run from the event loop,
 * where it takes the next step. The functions after the class type or paste into windows and file
 * dialogs.
 */
#include "tests/support/ScriptedUser.h"

#include "platform/desktop/Controls.h"

#include <QApplication>
#include <QClipboard>
#include <QListView>
#include <QPointer>
#include <QTimer>

TScriptedUser::TScriptedUser()
{
    // The application object must exist by now. A filter on it sees the events of all the objects
    // in its thread.
    qApp->installEventFilter(this);
}

TScriptedUser::~TScriptedUser()
{
    EXPECT_EQ(FSteps.size(), 0u) << "Fewer dialogs came up than expected";
}

TScriptedUser& TScriptedUser::Will(std::function<void(QDialog&)> step)
{
    FSteps.push_back(std::move(step));
    return *this;
}

TScriptedUser& TScriptedUser::WillAnswer(QMessageBox::StandardButton button)
{
    return Will([button](QDialog& dialog) {
        // For a dialog of another kind this cast throws, which Work reports as a failure.
        const auto& box = dynamic_cast<QMessageBox&>(dialog);
        ASSERT_NE(box.button(button), nullptr);
        box.button(button)->click();
    });
}

TScriptedUser& TScriptedUser::WillChooseFile(const TPath& path)
{
    // The path is captured by value, because the step runs after this call has returned.
    return Will([path](QDialog& dialog) {
        EnterFileName(dialog, path);
        dialog.accept();
    });
}

TScriptedUser& TScriptedUser::WillEnter(const QString& text)
{
    return Will([text](QDialog& dialog) {
        Child<QLineEdit>(dialog).setText(text);
        dialog.accept();
    });
}

TScriptedUser& TScriptedUser::WillAccept()
{
    return Will(&QDialog::accept);
}

TScriptedUser& TScriptedUser::WillCancel()
{
    return Will(&QDialog::reject);
}

bool TScriptedUser::eventFilter(QObject* watched, QEvent* event)
{
    // A spontaneous show event comes from the window system, as when a window is restored, and
    // must not use up a second step.
    auto* dialog = event->type() == QEvent::Show ? qobject_cast<QDialog*>(watched) : nullptr;
    // The progress box of a fetch closes by itself. A test that stops the fetch finds the box on its own.
    if (dialog && dialog->isModal() && !event->spontaneous() && dialog->objectName() != "FetchBox")
        QTimer::singleShot(0, dialog, [this, dialog] { Work(*dialog); });
    // False lets the event go on to the dialog.
    return false;
}

void TScriptedUser::Work(QDialog& dialog)
{
    // The step may close and even delete the dialog. The pointer then becomes null, and the
    // caption is copied beforehand for the failure message.
    const QPointer<QDialog> alive(&dialog);
    const std::string caption = dialog.windowTitle().toStdString();
    if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
        FMessages.push_back(caption + ": " + box->text().toStdString());
        if (box->standardButtons() == QMessageBox::Ok) {
            box->button(QMessageBox::Ok)->click();
            return;
        }
    }
    if (!FSteps.empty()) {
        // The step leaves the queue before it runs, since it may bring up another dialog, whose
        // Work must find the following step in front.
        const auto step = std::move(FSteps.front());
        FSteps.pop_front();
        EXPECT_NO_THROW(step(dialog));
    }
    // Without this rejection the dialog would keep its event loop running and the test would hang.
    if (alive && dialog.isVisible()) {
        ADD_FAILURE() << "Nobody closes the dialog " << caption;
        dialog.reject();
    }
}

void TypeKeys(QWidget& window, std::string_view keys)
{
    window.activateWindow();
    // Not qWaitForWindowActive, to which a dialog is active while its owner still has the keyboard.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; }));
    // The focus is asked for at each key because a key such as Tab moves it.
    for (const char key : keys)
        QTest::keyClick(window.focusWidget(), key);
}

void Paste(QLineEdit& field, const QString& text, TPasteAt at)
{
    QGuiApplication::clipboard()->setText(text);
    field.setFocus();
    // Pasting replaces a selection, while end(false) just moves the cursor behind the text.
    at == TPasteAt::AllOfIt ? field.selectAll() : field.end(false);
    QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
}

void EnterFileName(QDialog& fileDialog, const TPath& path)
{
    Child<QListView>(fileDialog, "listView").clearSelection(); // which would count for more than the name
    SetText(&Child<QLineEdit>(fileDialog, "fileNameEdit"), absolute(path).string());
}

// The first key typed replaces the selected old name. An empty path types nothing and so leaves
// the old name standing.
void TypeName(QDialog& dialog, const QString& field, const TPath& path)
{
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &dialog; }));
    auto& name = Child<QLineEdit>(dialog, field);
    name.setFocus();
    QTest::keyClick(&name, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&name, QString::fromStdString(path.string()));
}

void TypeFileName(QDialog& fileDialog, const TPath& path)
{
    Child<QListView>(fileDialog, "listView").clearSelection();
    TypeName(fileDialog, "fileNameEdit", path);
    // TypeName has left the focus in the name field, so Enter goes there.
    QTest::keyClick(fileDialog.focusWidget(), Qt::Key_Return);
}
