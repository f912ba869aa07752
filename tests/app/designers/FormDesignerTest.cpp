/*
 * Drives a form designer as a user would, with clicks, drags and keys, and checks the HTML lines,
 * cursors and geometry that result. A test usually places controls on the sheet, edits some
 * through their property dialogs, and then presses OK to get the lines of the form. Each test has
 * a designer of its own, but the numbers in control names run on from one designer to the next, so
 * expectations leave them open or compare them with an earlier one.
 */
#include "app/designers/FormDesigner.h"
#include "tests/app/designers/Mouse.h"
#include "tests/support/ScriptedUser.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;

namespace {

// The widget inside the scroll area. Positions of clicks and of controls are relative to it.
QWidget& Sheet(TFormDesigner& designer)
{
    return *Child<QScrollArea>(designer, "CreationArea").widget();
}

QWidget& Place(TFormDesigner& designer, const QString& paletteButton, QPoint position)
{
    Click(designer, paletteButton);
    ClickAt(Sheet(designer), position);
    // Qt appends a new child to the end of its parent's list, so the last direct child is the
    // control just placed.
    return *Sheet(designer).findChildren<QWidget*>(Qt::FindDirectChildrenOnly).constLast();
}

/// Presses OK, and gives the lines between the form's tags.
TStrings Elements(TFormDesigner& designer)
{
    Click(designer, "OkButton");
    const TStrings& lines = designer.HtmlLines();
    return {lines.begin() + 1, lines.end() - 1};
}

int NumberInName(const std::string& line)
{
    // Reads the first run of digits, 7 for a name such as input07. A line without digits makes
    // substr throw, which fails the test.
    return std::stoi(line.substr(line.find_first_of("0123456789")));
}

class FormDesigner : public testing::Test {
protected:
    FormDesigner() { ShowForMouse(designer); }

    /// Opens the control's property dialog with the right button, and types into it.
    void EditProperties(QWidget& control, const std::string& keys)
    {
        // Arranged before the click, because the click is what brings up the dialog.
        user.Will([keys](QDialog& dialog) { TypeKeys(dialog, keys); });
        ClickAt(control, control.rect().center(), Qt::RightButton);
    }

    // Declared before the designer, so it is constructed first and destroyed last.
    TScriptedUser user;
    TFormDesigner designer{nullptr};
};

} // namespace

TEST_F(FormDesigner, PlacesOneControlForEachChoiceAndWritesThemFromTopToBottom)
{
    int top = 330;
    // Each control goes 40 above the one before, from y 290 for the first to 50 for the last. The
    // expected lines run the other way, which shows that position decides and not the order of
    // placing.
    for (const char* button : {"SelectButton", "ResetButton", "SubmitButton", "PasswordButton",
                               "RadioButtonButton", "CheckBoxButton", "EditButton"})
        Place(designer, button, {10, top -= 40});
    Click(designer, "MemoButton");
    EXPECT_EQ(Sheet(designer).cursor().shape(), Qt::DragCopyCursor);
    ClickAt(Sheet(designer), {200, 5});
    EXPECT_EQ(Sheet(designer).cursor().shape(), Qt::ArrowCursor);

    // No button is down for either of these.
    ClickAt(Sheet(designer), {200, 200});
    // The second click on the button takes back the first, so the click on the sheet after it must
    // place nothing.
    Click(designer, "EditButton");
    Click(designer, "EditButton");
    ClickAt(Sheet(designer), {200, 250});

    // The pattern has to match the whole text, so a control placed by either of the last two
    // clicks on the sheet would fail it.
    EXPECT_THAT(JoinLines(Elements(designer)), MatchesRegex(R"(<TEXTAREA NAME="text[0-9]{2}" ROWS=6 COLS=20>
</TEXTAREA>
<INPUT TYPE="text" NAME="input[0-9]{2}"><P>
<INPUT TYPE="checkbox" NAME="check[0-9]{2}">Check Box<P>
<INPUT TYPE="radio" NAME="radio[0-9]{2}">Radio Button<P>
<INPUT TYPE="password" NAME="input[0-9]{2}"><P>
<INPUT TYPE="submit" NAME="Submit" VALUE="Submit">
<INPUT TYPE="reset" NAME="Reset" VALUE="Reset">
<SELECT NAME="select[0-9]{2}">
</SELECT>
)"));
}

TEST_F(FormDesigner, ControlsOnOneLineComeOutSecondThirdFirst)
{
    Place(designer, "SubmitButton", {10, 20});
    Place(designer, "ResetButton", {100, 20});
    Place(designer, "EditButton", {200, 20});
    // They were placed at x 10, 100 and 200, and come out in the order 100, 200, 10.
    EXPECT_THAT(Elements(designer), ElementsAre(HasSubstr("reset"), HasSubstr("text"), HasSubstr("submit")));
}

TEST_F(FormDesigner, NamesAreNumberedOnThroughClearAndIntoTheNextDesigner)
{
    Place(designer, "EditButton", {10, 10});
    const int first = NumberInName(Elements(designer).at(0));

    TFormDesigner next(nullptr);
    ShowForMouse(next);
    Place(next, "PasswordButton", {10, 10});
    Click(next, "ClearButton");
    Place(next, "EditButton", {10, 10});
    const TStrings lines = Elements(next);
    ASSERT_EQ(lines.size(), 1u);
    // The password field used up a number although it was cleared away: after input07 here, the
    // last field is input09.
    EXPECT_EQ(NumberInName(lines[0]), first + 2);
}

TEST_F(FormDesigner, TheMouseMovesAndSizesControls)
{
    // The mouse presses at grip and moves by the distance in by; growth is what each side of the
    // control must gain, in the order left, top, right, bottom. A move by 30, -20 is therefore
    // -30, 20, 30, -20. Sizing goes in steps of ten, rounded towards zero: a pull of 39 at the
    // right edge adds 30. In the last two cases the width stops at 13, and the button at x 60
    // stops at -10.
    const struct {
        const char* button;
        QPoint grip;
        Qt::CursorShape cursor;
        QPoint by;
        QMargins growth;
    } cases[] = {
        {"CheckBoxButton", {3, 8}, Qt::ArrowCursor, {30, -20}, {-30, 20, 30, -20}},
        {"SubmitButton", {68, 8}, Qt::ArrowCursor, {-30, 20}, {30, -20, -30, 20}},
        {"EditButton", {60, 3}, Qt::IBeamCursor, {30, 20}, {-30, -20, 30, 20}},
        {"EditButton", {9, 8}, Qt::SizeHorCursor, {-29, 20}, {20, 0, 0, 0}},
        {"EditButton", {112, 8}, Qt::SizeHorCursor, {39, 20}, {0, 0, 30, 0}},
        {"MemoButton", {90, 40}, Qt::IBeamCursor, {30, 20}, {-30, -20, 30, 20}},
        {"MemoButton", {90, 0}, Qt::SizeVerCursor, {30, -20}, {0, 20, 0, 0}},
        {"MemoButton", {90, 84}, Qt::SizeVerCursor, {30, 25}, {0, 0, 0, 20}},
        {"MemoButton", {180, 84}, Qt::SizeHorCursor, {25, 25}, {0, 0, 20, 0}},
        {"SelectButton", {7, 8}, Qt::ArrowCursor, {-27, 0}, {20, 0, 0, 0}},
        {"SelectButton", {129, 8}, Qt::ArrowCursor, {30, 20}, {-30, -20, 30, 20}},
        // A control can be neither sized away nor pushed out of reach.
        {"EditButton", {120, 8}, Qt::SizeHorCursor, {-150, 0}, {0, 0, 13 - 121, 0}},
        {"SubmitButton", {10, 10}, Qt::ArrowCursor, {-150, 0}, {70, 0, -70, 0}},
    };
    for (const auto& each : cases) {
        // The distance from the start of the array is the index of the case, shown when a check
        // fails.
        SCOPED_TRACE(testing::Message() << "case " << &each - cases);
        QWidget& control = Place(designer, each.button, {60, 60});
        const QRect before = control.geometry();
        HoverAt(control, each.grip);
        // Asks the innermost widget under the mouse, since a control may have children with
        // cursors of their own.
        EXPECT_EQ(Sheet(designer).childAt(before.topLeft() + each.grip)->cursor().shape(), each.cursor);
        Drag(control, each.grip, each.by);
        HoverAt(control, {5, 5}); // the release has let go
        EXPECT_TRUE(control.geometry() == before + each.growth);
        // The next case places its control on the same spot.
        Click(designer, "ClearButton");
    }
}

TEST_F(FormDesigner, MovingAChoiceNeverClicksItButAClickStillDoes)
{
    for (const char* button : {"CheckBoxButton", "RadioButtonButton"}) {
        SCOPED_TRACE(button);
        auto& choice = dynamic_cast<QAbstractButton&>(Place(designer, button, {60, 60}));
        Drag(choice, {8, 8}, {30, 20});
        EXPECT_FALSE(choice.isChecked());
        ClickAt(choice, {8, 8});
        EXPECT_TRUE(choice.isChecked());
        // Repeated with the choice ticked, because a drag that counted as a click could also take
        // a tick away.
        Drag(choice, {8, 8}, {30, 20});
        EXPECT_TRUE(choice.isChecked());
        // Two drags of 30, 20 from 60, 60.
        EXPECT_TRUE(choice.pos() == QPoint(120, 100));
        Click(designer, "ClearButton");
    }
}

TEST_F(FormDesigner, ATextAreasSizeAndItsRowsAndColumnsFollowEachOther)
{
    QWidget& memo = Place(designer, "MemoButton", {10, 10});
    // The keys fill in name, rows and columns, and return accepts them.
    EditProperties(memo, "notes\t4\t10\r");
    EXPECT_TRUE(memo.size() == QSize(90, 52));
    // Pulls the right edge. In steps of ten, 115 counts as 110 and the width becomes 200. At the 9
    // a column of the size above, that holds 22 whole columns.
    Drag(memo, {85, 20}, {115, 0});
    TypeKeys(designer, "a\r\rb");
    EXPECT_THAT(Elements(designer),
                ElementsAre(R"(<TEXTAREA NAME="notes" ROWS=4 COLS=22>)", "a", "", "b", "</TEXTAREA>"));
}

TEST_F(FormDesigner, PropertiesReachTheControlsAndTheirTags)
{
    QWidget& other = Place(designer, "RadioButtonButton", {10, 10});
    auto& radio = dynamic_cast<QAbstractButton&>(Place(designer, "RadioButtonButton", {10, 50}));
    // The entry "big" leaves no trace in the tag expected below, while the 4 after it becomes
    // MAXLENGTH.
    EditProperties(radio, "Fish & chips, twice\tdish\tfish\tbig\t4\r");
    // Ends with escape instead of return, so neither entry may reach the control.
    EditProperties(radio, "Oops\tOops\x1b");
    EXPECT_EQ(radio.width(), radio.fontMetrics().horizontalAdvance("Fish & chips, twice") + 25);
    // Both radio buttons are clicked in turn, and only the later one may come out as CHECKED.
    ClickAt(other, {8, 8});
    ClickAt(radio, {8, 8});

    auto& submit = dynamic_cast<QAbstractButton&>(Place(designer, "SubmitButton", {10, 90}));
    EditProperties(submit, "go\tOrder\r");
    EXPECT_EQ(submit.text(), "Order");

    auto& select = dynamic_cast<QComboBox&>(Place(designer, "SelectButton", {10, 130}));
    // The space ticks the box behind MULTIPLE. The blank line among the entries stays an item of
    // the control but gets no OPTION line.
    EditProperties(select, "drink\t2\t \tTea\r\rBeer\t\r");
    EXPECT_THAT(ItemsOf(&select), ElementsAre("Tea", "", "Beer"));

    EXPECT_THAT(
        Elements(designer),
        ElementsAre(
            testing::EndsWith("\">Radio Button<P>"),
            R"(<INPUT TYPE="radio" NAME="dish" VALUE="fish" MAXLENGTH="4" CHECKED>Fish & chips, twice<P>)",
            R"(<INPUT TYPE="submit" NAME="go" VALUE="Order">)", R"(<SELECT NAME="drink" SIZE="2" MULTIPLE>)",
            "<OPTION> Tea", "<OPTION> Beer", "</SELECT>"));
}

TEST_F(FormDesigner, WorksFromTheKeyboardAlone)
{
    // Choose the second kind, go on to the design area, place it, and tick the new box.
    TypeKeys(designer, "\t " + std::string(9, '\t') + " \t ");
    // CHECKED shows that the last space reached the new box, and the single matcher that only one
    // control was placed.
    EXPECT_THAT(Elements(designer), ElementsAre(HasSubstr("CHECKED>Check Box")));
}
