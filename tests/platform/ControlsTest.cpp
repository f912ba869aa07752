#include "platform/desktop/Controls.h"
#include "tests/support/ScriptedUser.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

const QString Flag = "\U0001F1EB\U0001F1F7"; // two characters, four UTF-16 units
const QString AccentedE = "e\u0301";

} // namespace

TEST(FieldLimits, KeepAClusterWholeOrLeaveItOut)
{
    const struct {
        qsizetype longest;
        QString held;
        QString pasted; ///< at the end of what is held
        QString typed;
        QString kept;
    } cases[] = {
        {255, "", QString(254, u'a') + Flag + "z", "", QString(254, u'a')},
        {16, "", "abcdefghijklmno" + Flag, "", "abcdefghijklmno"},
        {17, "", "abcdefghijklmno" + Flag + "z", "", "abcdefghijklmno" + Flag},
        {8, "", "abcdefg" + AccentedE, "", "abcdefg"},
        {9, "", "abcdefg" + AccentedE + "z", "", "abcdefg" + AccentedE},
        // An accent typed at the limit would make another letter of the last one, which stays as it was.
        {8, "abcdefge", "", "\u0301", "abcdefge"},
        // A family is one cluster of five characters.
        {6, "ab", "\U0001F468\u200D\U0001F469\u200D\U0001F467c", "", "ab"},
        // A conjunct, and a flag cut in two.
        {7, "", "abc\u0928\u092E\u0938\u094D\u0924\u0947", "", "abc\u0928\u092E"},
        {5, "\U0001F1EE\U0001F1F3", "\U0001F1EE\U0001F1EA\U0001F1EE\U0001F1F3", "",
         "\U0001F1EE\U0001F1F3\U0001F1EE\U0001F1EA"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << "case " << &each - cases);
        QLineEdit* field = NewEdit("field");
        const std::unique_ptr<QWidget> window(field);
        LimitCharacters(field, each.longest);
        field->setText(each.held);
        field->show();
        if (!each.pasted.isEmpty())
            Paste(*field, each.pasted, TPasteAt::End);
        field->end(false);
        for (const QChar character : each.typed)
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, character, Qt::NoModifier);
        EXPECT_EQ(field->text(), each.kept);
    }
}

TEST(FieldLimits, APasteOverASelectionFillsTheRoomThatItLeaves)
{
    QLineEdit field;
    LimitCharacters(&field, 6);
    field.setText("abcdef");
    field.show();
    field.setSelection(1, 2);
    QGuiApplication::clipboard()->setText(AccentedE + Flag);
    QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field.text(), "a" + AccentedE + "def");
    EXPECT_EQ(field.cursorPosition(), 3);
}
