#include "tests/editlib/window/Host.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QScrollBar>

namespace {

QString Selected(const THost& host)
{
    return host.Send(EDITDLL_EDITCOPY) ? QGuiApplication::clipboard()->text() : QString();
}

bool CaretIsVisible(const THost& host)
{
    return host.Viewport()->rect().contains(host.edit->inputMethodQuery(Qt::ImCursorRectangle).toRect());
}

} // namespace

TEST(EditWindowInput, TypesAndEdits)
{
    const THost host;
    QTest::keyClicks(host.edit, "one two\t3");
    host.Press(Qt::Key_Return);
    host.Press(Qt::Key_Escape);
    host.Press(Qt::Key_A, Qt::ControlModifier);
    QInputMethodEvent composed;
    composed.setCommitString("éЖ");
    QCoreApplication::sendEvent(host.edit, &composed);

    host.Press(Qt::Key_Home, Qt::ControlModifier);
    host.Press(Qt::Key_Delete);
    host.Press(Qt::Key_Right, Qt::ControlModifier);
    host.Press(Qt::Key_Backspace);
    host.Press(Qt::Key_Insert);
    QTest::keyClicks(host.edit, "T");
    EXPECT_EQ(host.Saved(), "neTwo\t3\n\xE9&#1046;\n");
}

TEST(EditWindowInput, BackspaceAtTheStartDoesNothingAtAll)
{
    THost host("one\n");
    int reports = 0;
    host.onReport = [&](const TMessage&) { ++reports; };
    host.Press(Qt::Key_Backspace);
    EXPECT_EQ(reports, 0);
    host.Press(Qt::Key_Right);
    host.Press(Qt::Key_Backspace);
    EXPECT_EQ(reports, 2);
    EXPECT_EQ(host.Saved(), "ne\n");
}

TEST(EditWindowInput, SelectsWithKeysAndMouse)
{
    THost host("one two\nthree four\n");
    const QSize cell = host.Cell();
    const auto at = [&](double column, int line) {
        return QPoint(qRound(column * cell.width()), line * cell.height() + 2);
    };

    host.Press(Qt::Key_End, Qt::ControlModifier);
    host.Press(Qt::Key_Home, Qt::ShiftModifier);
    host.Press(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(Selected(host), "hree four");

    host.ClickAt(at(1.3, 0));
    EXPECT_EQ(host.caret, QPoint(1, 0));
    host.ClickAt(at(1.7, 1), Qt::ShiftModifier);
    EXPECT_EQ(Selected(host), "ne two\nth");

    QTest::mouseDClick(host.Viewport(), Qt::LeftButton, {}, at(7, 1));
    EXPECT_EQ(Selected(host), "four");

    for (const auto& [line, text] : {std::pair(9, "two\nthree four"), std::pair(-5, "one ")}) {
        QTest::mousePress(host.Viewport(), Qt::LeftButton, {}, at(4, 0));
        QTest::mouseRelease(host.Viewport(), Qt::LeftButton, {}, at(0, line));
        EXPECT_EQ(Selected(host), text);
    }
}

TEST(EditWindowInput, ScrollsWhileDraggedOutside)
{
    const THost host(std::string(200, '\n'));
    QTest::mousePress(host.Viewport(), Qt::LeftButton, {}, {5, 5});
    QTest::mouseMove(host.Viewport(), {5, 500});
    EXPECT_TRUE(QTest::qWaitFor([&] { return host.edit->verticalScrollBar()->value() > 20; }));
    QTest::mouseRelease(host.Viewport(), Qt::LeftButton, {}, {5, 100});
    EXPECT_GT(host.caret.y(), 20);
}

TEST(EditWindowInput, TheCaretStaysVisibleHoweverLongItsLine)
{
    for (const auto& [face, filler] :
         {std::pair("Courier New", 'x'), {"Courier New", '\t'}, {"Arial", 'W'}}) {
        const THost host(std::string(100, '\n') + std::string(70'000, filler));
        host.SetFont({face, -16});
        host.Press(Qt::Key_End, Qt::ControlModifier);
        EXPECT_EQ(host.caret, QPoint(70'000, 100));
        EXPECT_TRUE(CaretIsVisible(host)) << face;
        host.Press(Qt::Key_Left, {}, 80);
        EXPECT_TRUE(CaretIsVisible(host)) << face;

        // A click where the caret is drawn finds the same column.
        host.ClickAt(host.edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center());
        EXPECT_EQ(host.caret, QPoint(69'920, 100));
        host.Press(Qt::Key_PageUp, {}, 3);
        EXPECT_TRUE(CaretIsVisible(host)) << face;
    }
}
