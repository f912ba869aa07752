/*
 * Moves the keyboard focus through the program's dialogs and checks that Tab and Shift+Tab stop at
 * the controls in the order of the layouts. One recursion over widgets and layouts works out the
 * expected stops, a walk of simulated key presses records the real ones, and the two are compared
 * as lists of names. What is to happen in a dialog is handed over before the command that opens
 * it, and ends by rejecting the dialog.
 */
#include "tests/app/program/Program.h"

#include <QAbstractScrollArea>
#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLayout>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>

namespace {

// A control with a focus proxy is left out because the proxy receives the focus in its place, so
// expecting both could count one stop twice.
bool TakesTab(const QWidget& control)
{
    return control.isVisible() && control.isEnabled() && (control.focusPolicy() & Qt::TabFocus) &&
           !control.focusProxy();
}

/// The buttons that stand for one choice, of which Tab visits the one that is checked.
QList<QAbstractButton*> ChoiceOf(QAbstractButton& button)
{
    if (!qobject_cast<QRadioButton*>(&button))
        return {};
    // A group outranks the parent: its buttons may stand in different boxes and still be one
    // choice. An empty result means that the button is a stop of its own.
    if (button.group() && button.group()->exclusive())
        return button.group()->buttons();
    if (!button.autoExclusive())
        return {};
    QList<QAbstractButton*> siblings =
        button.parentWidget()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly);
    // The parent's other buttons, such as check boxes, share no choice with this one.
    siblings.removeIf([](QAbstractButton* other) {
        return !other->autoExclusive() || !qobject_cast<QRadioButton*>(other);
    });
    return siblings;
}

void AddInLayoutOrder(QWidget& widget, QList<QWidget*>& order);

void AddInLayoutOrder(QLayout& layout, QList<QWidget*>& order)
{
    for (int i = 0; i < layout.count(); ++i) {
        QLayoutItem* item = layout.itemAt(i);
        if (item->widget())
            AddInLayoutOrder(*item->widget(), order);
        else if (item->layout())
            AddInLayoutOrder(*item->layout(), order);
    }
}

/// The controls that Tab should visit, in the order in which they stand: each layout's from its first item to
/// its last, and within a box, its contents where it stands.
void AddInLayoutOrder(QWidget& widget, QList<QWidget*>& order)
{
    // A hidden widget takes its whole contents with it, since Tab reaches nothing inside.
    if (!widget.isVisible())
        return;
    if (TakesTab(widget)) {
        auto* button = qobject_cast<QAbstractButton*>(&widget);
        const QList<QAbstractButton*> choice = button ? ChoiceOf(*button) : QList<QAbstractButton*>();
        // With A, B and C as one choice and B checked, only B is added; with none checked, only A.
        // The empty list is tested first because button is null for anything that is not a button.
        if (choice.isEmpty() || button->isChecked() ||
            (std::ranges::none_of(choice, [](QAbstractButton* other) { return other->isChecked(); }) &&
             choice.first() == button))
            order << &widget;
    }
    // The bar comes before the page, and the pages behind the current one are never entered.
    if (auto* tabs = qobject_cast<QTabWidget*>(&widget)) {
        AddInLayoutOrder(*tabs->tabBar(), order);
        AddInLayoutOrder(*tabs->currentWidget(), order);
        return;
    }
    if (auto* scroll = qobject_cast<QScrollArea*>(&widget); scroll && scroll->widget()) {
        AddInLayoutOrder(*scroll->widget(), order);
        return;
    }
    // Other scrolling views, such as lists, are one stop, so their inner parts are not looked
    // into.
    if (widget.layout() && !qobject_cast<QAbstractScrollArea*>(&widget))
        AddInLayoutOrder(*widget.layout(), order);
}

// An unnamed button is told apart by its text as well, so that two of a class do not pass for one
// stop.
QString NameOf(const QWidget* control)
{
    if (!control)
        return "nothing";
    if (!control->objectName().isEmpty())
        return control->objectName();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return QString(control->metaObject()->className()) + " " + button->text();
    return control->metaObject()->className();
}

/// Tab from the first control round to it again, and Shift+Tab back.
void ExpectTabToVisitEachControlInTurn(QWidget& window)
{
    QList<QWidget*> order;
    AddInLayoutOrder(window, order);
    ASSERT_FALSE(order.isEmpty());
    QStringList expected;
    for (const QWidget* control : order)
        expected << NameOf(control);

    TypeKeys(*window.window(), ""); // which makes it the active window
    order.first()->setFocus(Qt::TabFocusReason);
    // A grid takes Tab from cell to cell before it lets it go on, and counts as one stop.
    const auto walk = [&](Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QStringList visited = {NameOf(QApplication::focusWidget())};
        // With three controls a, b and c the walk ends at four names, a b c a. The limit of 500
        // presses ends it when the focus sticks somewhere.
        for (int presses = 0; visited.size() <= order.size() && presses < 500; ++presses) {
            QTest::keyClick(QApplication::focusWidget(), key, modifiers);
            if (const QString name = NameOf(QApplication::focusWidget()); name != visited.back())
                visited << name;
        }
        return visited;
    };
    EXPECT_EQ(walk(Qt::Key_Tab, {}), expected + QStringList{expected.first()})
        << window.objectName().toStdString();
    // The walk back starts at the first control, where a good walk forward ended, and reads a c b
    // a; reversed, it is the expected a b c a.
    QStringList back = walk(Qt::Key_Backtab, Qt::ShiftModifier);
    std::ranges::reverse(back);
    EXPECT_EQ(back, expected + QStringList{expected.first()})
        << window.objectName().toStdString() << " backwards";
}

} // namespace

TEST(TabOrder, TabVisitsEveryControlOfEveryDialogOnceInTheOrderInWhichTheyStand)
{
    const struct {
        const char* command;
        int page = -1; ///< of a dialog with tabs
    } dialogs[] = {
        {"IntelligentTagInsert1"},
        {"HRwithOptions1"},
        {"ParagraphContainer1"},
        {"Link2"},
        {"Image1"},
        {"MarkasBODY1"},
        {"FileNewItem"},
        {"OpenURL1"},
        {"HelpAboutItem"},
        {"HTMLPageBuilder1"},
        {"FormWiz1"},
        {"TableWiz1"},
        {"OpenRemote1"},
        {"Anchor1"},
        {"Setup1", 0},
        {"Setup1", 1},
        {"Setup1", 2},
        {"Setup1", 3},
        {"Setup1", 4},
        {"Setup1", 5},
    };
    for (const auto& each : dialogs) {
        SCOPED_TRACE(testing::Message() << each.command << " " << each.page);
        TProgram program;
        program.Open("page.htm", "");
        program.user.Will([&](QDialog& dialog) {
            if (each.page >= 0)
                Child<QTabWidget>(dialog).setCurrentIndex(each.page);
            ExpectTabToVisitEachControlInTurn(dialog);
            dialog.reject();
        });
        program.Run(each.command);
    }
}

TEST(TabOrder, ShiftTabComesBackToTheRadioButtonThatTheUserCheckedSince)
{
    // In the Setup dialog's page of speed bars, each bar's Top is checked at first.
    const struct {
        const char* focused;
        const char* clicked; ///< or else the Down arrow key
        const char* chosen;
    } choices[] = {
        {"StandardTop", nullptr, "StandardBottom"},
        {"CommonTop", "CommonBottom", "CommonBottom"},
    };
    for (const auto& each : choices) {
        SCOPED_TRACE(each.chosen);
        TProgram program;
        program.user.Will([&](QDialog& dialog) {
            Child<QTabWidget>(dialog).setCurrentIndex(2);
            TypeKeys(dialog, "");
            Child<QWidget>(dialog, each.focused).setFocus(Qt::TabFocusReason);
            if (each.clicked) {
                auto& button = Child<QRadioButton>(dialog, each.clicked);
                // On its circle: the button may be wider than its caption, and takes no click beside that.
                QTest::mouseClick(&button, Qt::LeftButton, {},
                                  QPoint(button.height() / 2, button.height() / 2));
            } else {
                // Within a choice the arrow keys move the focus and the check together.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            }
            ASSERT_TRUE(Child<QRadioButton>(dialog, each.chosen).isChecked());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            // Tab must leave the choice altogether, and Shift+Tab must enter it at the button now
            // checked, not at the one that had the focus at first.
            EXPECT_NE(NameOf(QApplication::focusWidget()), each.chosen);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            EXPECT_EQ(NameOf(QApplication::focusWidget()), each.chosen);
            dialog.reject();
        });
        program.Run("Setup1");
    }
}
