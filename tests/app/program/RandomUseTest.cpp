// Works the whole program at random, and closes documents at the worst moments. It checks nothing itself: the
// sanitizers do. VORNIK_RANDOM_SEED and VORNIK_RANDOM_STEPS ask for another, or a longer, run.

#include "platform/desktop/Help.h"
#include "platform/desktop/Modal.h"
#include "tests/app/program/Program.h"

#include <QApplication>
#include <QTimer>

#include <random>

namespace {

// A variable that is set but holds no number gives 0, not `usual`.
int Setting(const char* name, int usual)
{
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : usual;
}

// Step works the form from outside, while the event filter deals with what a step opens: a modal
// dialog keeps Step from returning until Work, run from the dialog's own event loop, has closed
// it. All choices come from one generator, so a seed repeats the same sequence of draws.
class TRandomUser : public QObject {
public:
    TRandomUser(TMainForm& form, unsigned seed) : FForm(form), FRandom(seed)
    {
        qApp->installEventFilter(this);
    }

    // Each chance is drawn only when those before it failed. With no find dialog open, about 4% of
    // steps open a file, 32% press a key, 11% poke the form and 53% trigger an action. A step that
    // picks the exit action does nothing, so that the run goes on.
    void Step()
    {
        const QList<QDialog*> findDialogs = FForm.DocumentArea().findChildren<QDialog*>();
        if (OneIn(25))
            RunGuarded(&FForm, [this] { FForm.OpenInNewWindow(OneOf(FFiles)); });
        else if (OneIn(20) && !findDialogs.isEmpty())
            Poke(*OneOf(findDialogs));
        else if (OneIn(3))
            PressKey(FForm);
        else if (OneIn(6))
            Poke(FForm);
        else if (QAction* item = OneOf(FForm.findChildren<QAction*>()); item != FExit)
            item->trigger();
        QCoreApplication::processEvents();
        // Deletes what the step closed before the next step gathers its lists of pointers.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* dialog = event->type() == QEvent::Show ? qobject_cast<QDialog*>(watched) : nullptr;
        // The zero timer lets the show finish first, and fires in the loop that the dialog then
        // runs. With the dialog as its context, it is dropped if the dialog dies before that. A
        // spontaneous show comes from the window system, for a dialog already being worked.
        if (dialog && dialog->isModal() && !event->spontaneous())
            QTimer::singleShot(0, dialog, [this, dialog] { Work(dialog); });
        // A popup menu may hold its caller in a loop just as a dialog does.
        if (auto* menu = event->type() == QEvent::Show ? qobject_cast<QMenu*>(watched) : nullptr)
            QTimer::singleShot(0, menu, &QMenu::close);
        return false;
    }

private:
    bool OneIn(unsigned chances) { return FRandom() % chances == 0; }

    // The list must not be empty, since the draw is taken modulo its size.
    template <class TList>
    typename TList::value_type OneOf(const TList& list)
    {
        return list[FRandom() % list.size()];
    }

    // The QPointer turns null when the dialog is deleted, which closing the document or any poke
    // may cause; hence the test of it before each use.
    void Work(const QPointer<QDialog>& dialog)
    {
        if (OneIn(8) && FForm.ActiveDocument()) {
            // The document goes while the command that opened the dialog is still on the stack,
            // and the flush below deletes it there and then.
            FForm.ActiveDocument()->parentWidget()->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        if (!dialog || !dialog->isVisible())
            return;

        // Nothing may reach a printer, the network, or a file outside the test's folder.
        const bool reachesOut = dialog->inherits("QPrintDialog") || dialog->inherits("TOpenURL") ||
                                dialog->inherits("TRemoteDialog");
        if (dialog->inherits("QFileDialog")) {
            EnterFileName(*dialog, OneOf(FFiles));
        } else if (!reachesOut) {
            // At most 24 pokes, fewer if one of them closes the dialog.
            for (unsigned pokes = FRandom() % 25; pokes > 0 && dialog && dialog->isVisible(); --pokes)
                Poke(*dialog);
        }
        // Accepted three times in four. A dialog that refuses to close, or that reaches out, is
        // rejected below, so that the command can return.
        if (dialog && dialog->isVisible() && !reachesOut && !OneIn(4))
            dialog->accept();
        if (dialog && dialog->isVisible())
            dialog->reject();
    }

    void PressKey(QWidget& window)
    {
        // None of these spells a path or a program's name.
        static const std::vector<Qt::Key> keys = {
            Qt::Key_9,   Qt::Key_Less, Qt::Key_Greater, Qt::Key_Ampersand, Qt::Key_Space,    Qt::Key_Return,
            Qt::Key_Tab, Qt::Key_Left, Qt::Key_Right,   Qt::Key_Up,        Qt::Key_Down,     Qt::Key_Home,
            Qt::Key_End, Qt::Key_Q,    Qt::Key_Delete,  Qt::Key_Backspace, Qt::Key_PageDown, Qt::Key_Insert};
        Qt::KeyboardModifiers modifiers = OneIn(3) ? Qt::ShiftModifier : Qt::NoModifier;
        // Ctrl is held in the main form alone, in one press of five; for a dialog no number is
        // drawn.
        modifiers.setFlag(Qt::ControlModifier, &window == &FForm && OneIn(5));
        const Qt::Key key = OneOf(keys);
        // Through the window, as real keys come: the widget with the focus may not outlive the press.
        QTest::keyClick(window.windowHandle(), key, modifiers);
    }

    /// Clicks somewhere on one of the window's controls, or presses a key.
    void Poke(QWidget& window)
    {
        const QWidget* control = OneOf(window.findChildren<QWidget*>());
        // A child may be a window of its own, with other coordinates. The empty size is ruled out
        // also because the position is drawn modulo width and height.
        if (OneIn(3) || control->window() != &window || control->size().isEmpty()) {
            PressKey(window);
            return;
        }
        const QPoint point =
            control->mapTo(&window, QPoint(FRandom() % control->width(), FRandom() % control->height()));
        // The chosen control may be hidden or covered, so what counts is the child that would
        // really get the click.
        const QWidget* hit = window.childAt(point);
        if (!hit || hit->objectName() == "ExitButton")
            return;
        const QPoint dragged = point + QPoint(40, 30);
        const Qt::MouseButton button = OneIn(6) ? Qt::RightButton : Qt::LeftButton;
        // The press alone may destroy the window, and then there is nothing left to release the
        // button on.
        const QPointer<QWindow> handle = window.windowHandle();
        QTest::mousePress(handle, button, {}, point);
        if (handle)
            QTest::mouseRelease(handle, button, {},
                                OneIn(4) && window.rect().contains(dragged) ? dragged : point);
    }

    TMainForm& FForm;
    std::mt19937 FRandom;
    // Members are initialised in the order they are declared, so FForm has to stay above this one.
    const QAction* FExit = &Child<QAction>(FForm, "FileExitItem");
    // Made absolute once, so that a later change of the current folder cannot lead elsewhere. The
    // test writes the first two files but not other.htm.
    const std::vector<TPath> FFiles = {absolute(TPath("page.htm")), absolute(TPath("text.rtf")),
                                       absolute(TPath("other.htm"))};
};

} // namespace

TEST(RandomUse, NothingCrashes)
{
    WriteWholeFile("page.htm",
                   "<H1>caf\xE9 &amp; <!-- tea\n\n--> " + std::string(3000, 'x') + "\n\t- one\n\n  two\n");
    WriteWholeFile("text.rtf", R"({\rtf1 {\b Hello}\par})");
    TProgram program;
    // The scripted user would otherwise answer the same dialogs as the random one.
    qApp->removeEventFilter(&program.user);
    program.form.OpenInNewWindow("page.htm");

    TRandomUser user(program.form, Setting("VORNIK_RANDOM_SEED", 1));
    for (int step = Setting("VORNIK_RANDOM_STEPS", 600); step > 0; --step)
        user.Step();
    CloseHelp();
}
