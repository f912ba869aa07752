#include "platform/base/CodePage.h"
#include "platform/base/FileWriter.h"
#include "tests/editlib/window/Host.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QScrollBar>

using namespace std::literals;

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

// The window remembers where the characters of a long line stand. A vowel sign typed after its consonant
// makes the two one wider cluster, which here begins in front of such a remembered place: the caret must
// stand where a fresh layout puts it.
TEST(EditWindowInput, ACharacterThatJoinsTheOneInFrontMovesWhatFollows)
{
    const LOGFONT font{"Arial", -14};
    const THost host(std::string(1023, 'x') + "\xE0\xA4\x95\n"); // the consonant spans column 1024
    host.SetFont(font);
    host.Press(Qt::Key_End);
    QInputMethodEvent typed;
    typed.setCommitString("\u093E");
    QCoreApplication::sendEvent(host.edit, &typed);
    EXPECT_EQ(host.caret, QPoint(1024, 0));
    const QRect caret = host.edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    host.SetFont(font);
    EXPECT_EQ(host.edit->inputMethodQuery(Qt::ImCursorRectangle).toRect(), caret);
}

TEST(EditWindowInput, AUtf8PageTakesAndGivesUtf8)
{
    const THost host("<p>caf\xC3\xA9</p>\n");
    host.Press(Qt::Key_End);
    EXPECT_EQ(host.caret, QPoint(11, 0)) << "the status counts characters";
    host.Press(Qt::Key_Left, {}, 4);
    QInputMethodEvent composed;
    composed.setCommitString("ü€");
    QCoreApplication::sendEvent(host.edit, &composed);
    QTest::keyClicks(host.edit, "x");
    QGuiApplication::clipboard()->setText("Ж😀");
    host.Send(EDITDLL_EDITPASTE);
    host.Press(Qt::Key_Backspace);
    host.SendText(EDITDLL_Insert, "ß");
    host.SendText(EDITDLL_Insert, "\xE9"); // not UTF-8, so taken to be Windows-1252
    EXPECT_EQ(host.caret, QPoint(13, 0));
    host.Press(Qt::Key_Left, Qt::ShiftModifier, 2);
    EXPECT_EQ(Selected(host), "ßé");
    host.Press(Qt::Key_Right);
    host.Press(Qt::Key_Delete);
    EXPECT_EQ(host.Saved(), "<p>caf\xC3\xA9\xC3\xBC\xE2\x82\xACx\xD0\x96\xC3\x9F</p>\n");
}

TEST(EditWindowInput, APageThatComesToDeclareUtf8IsSavedAsUtf8)
{
    const auto compose = [](const THost& host, const QString& text) {
        QInputMethodEvent composed;
        composed.setCommitString(text);
        QCoreApplication::sendEvent(host.edit, &composed);
    };
    {
        const THost host;
        QTest::keyClicks(host.edit, "<meta charset=\"utf-8\">");
        compose(host, "café €");
        EXPECT_EQ(host.Saved(), "<meta charset=\"utf-8\">café €\n");
    }
    {
        // The accents came first: they are converted as the declaration is typed, as part of its last key.
        const THost host("caf\xE9 \x80\n");
        QTest::keyClicks(host.edit, "<meta charset=utf8>");
        compose(host, "Ж");
        host.Send(EDITDLL_EDITUNDO);
        QTest::keyClicks(host.edit, "x");
        host.Send(EDITDLL_EDITUNDO);
        host.Send(EDITDLL_EDITUNDO);
        EXPECT_EQ(host.Saved(), "<meta charset=utf8caf\xE9 \x80\n") << "Undo gives back the bytes";
        QTest::keyClicks(host.edit, ">");
        compose(host, "Ж");
        EXPECT_EQ(host.Saved(), "<meta charset=utf8>Жcafé €\n");
    }
    {
        // Wrapped in tags, the selection declares UTF-8 only with the closing text in place.
        const THost host("charset=utf-8 caf\xE9\n");
        host.Press(Qt::Key_Right, Qt::ShiftModifier, 13);
        host.SendText(EDITDLL_WrapTags, "<meta \7><p>Ж");
        EXPECT_EQ(host.Saved(), "<meta charset=utf-8><p>Ж café\n");
    }
    {
        const THost host;
        QTest::keyClicks(host.edit, "<!-- <meta charset=\"utf-8\"> -->");
        compose(host, "é");
        EXPECT_EQ(host.Saved(), "<!-- <meta charset=\"utf-8\"> -->\xE9\n");
    }
    for (const std::string& page : {"\n"s, "caf\xE9\n"s}) {
        const THost host(page);
        QGuiApplication::clipboard()->setText("<meta charset=utf-8><p>Ж</p>");
        host.Send(EDITDLL_EDITPASTE);
        host.Send(EDITDLL_EDITUNDO);
        EXPECT_EQ(host.Saved(), page);
        host.Send(EDITDLL_EDITPASTE);
        EXPECT_EQ(host.Saved(), "<meta charset=utf-8><p>Ж</p>" + FromCodePage(page, TCodePage::Windows1252));
    }
}

// A tab reaches its stop whatever character follows it, so the rest of the line stands where it would after
// a plain letter, and a click there finds the character under it.
TEST(EditWindowInput, ATabReachesItsStopBeforeACharacterBeyondAscii)
{
    THost host("ab\tx\there\nab\t\xD0\x96\there\nab\t\xE4\xB8\xAD\there\na\t\xC3\xA9\tb\n"
               "abcdefghijklmnopqrst\tuvwxyzabcdefghijklmn\n");
    const QSize cell = host.Cell();
    const auto caretX = [&host] {
        return host.edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
    };
    host.Press(Qt::Key_Right, {}, 5);
    const int secondStop = caretX();
    for (int line = 0; line < 4; ++line) {
        host.ClickAt({secondStop + cell.width() / 4, line * cell.height() + 2});
        EXPECT_EQ(host.caret, QPoint(line < 3 ? 5 : 4, line))
            << "a click on the character after the second tab";
        EXPECT_EQ(caretX(), secondStop) << "line " << line;
        host.Press(Qt::Key_End);
        EXPECT_EQ(caretX(), secondStop + (line < 3 ? 4 : 1) * cell.width()) << "line " << line;
    }
    // Nor is a tab missed that comes after many bytes of ASCII, which are measured many at a time.
    host.resize(2000, 300);
    host.edit->resize(host.size());
    host.Press(Qt::Key_Down);
    host.Press(Qt::Key_Home);
    const int start = caretX();
    host.Press(Qt::Key_End);
    const int tab = secondStop / 2;
    EXPECT_EQ(caretX() - start, (20 * cell.width() / tab + 1) * tab + 20 * cell.width());
}

TEST(EditWindowInput, ADeclarationWhereItDoesNotCountConvertsNothingHoweverItArrives)
{
    // The end of a long page whose body has begun.
    const std::string page = "<p>caf\xE9</p>\n" + std::string(2000, 'x') + "\n";
    const std::string declaration = "<meta charset=utf-8>";
    WriteWholeFile("part.htm", declaration);
    const std::pair<std::function<void(const THost&)>, std::string> ways[] = {
        {[&](const THost& host) { QTest::keyClicks(host.edit, QString::fromStdString(declaration)); },
         page.substr(0, page.size() - 1) + declaration + "\n"},
        {[&](const THost& host) {
             QGuiApplication::clipboard()->setText(QString::fromStdString(declaration));
             host.Send(EDITDLL_EDITPASTE);
         },
         page.substr(0, page.size() - 1) + declaration + "\n"},
        {[](const THost& host) { host.SendText(EDITDLL_InsertFile, "part.htm"); }, page + declaration + "\n"},
    };
    for (const auto& [arrive, saved] : ways) {
        const THost host(page);
        host.Press(Qt::Key_End, Qt::ControlModifier);
        arrive(host);
        EXPECT_EQ(host.Saved(), saved);
    }
}

// A click goes to the nearer edge of the glyph under it, however narrow or wide that glyph is.
TEST(EditWindowInput, AClickFindsTheNearerEdgeInAProportionalFont)
{
    for (const std::string& text : {"WWWWiiiiWWWW"s, "WWWWiiii\xC3\xA9\xC3\xA9WW"s}) {
        const THost host(text + "\n");
        host.SetFont({"Liberation Sans", -20});
        std::vector<int> edges;
        for (int column = 0; column <= 12; ++column) {
            edges.push_back(host.edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().left());
            host.Press(Qt::Key_Right);
        }
        for (int column = 0; column < 12; ++column) {
            const int width = edges[column + 1] - edges[column];
            host.ClickAt({edges[column] + width / 4, 5});
            EXPECT_EQ(host.caret.x(), column) << text << " at a quarter of glyph " << column;
            host.ClickAt({edges[column] + width * 3 / 4, 5});
            EXPECT_EQ(host.caret.x(), column + 1) << text << " at three quarters of glyph " << column;
        }
    }
}

namespace {

// Clusters that show as one character each: a letter with a combining accent, two flags, an emoji with a
// skin tone, and a family joined by ZWJs.
const std::string Accented = "e\xCC\x81";
const std::string France = "\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7";
const std::string Germany = "\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA";
const std::string ThumbsUp = "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD";
std::string WithAccents(size_t count)
{
    std::string letter = "e";
    for (size_t i = 0; i < count; ++i)
        letter += "\xCC\x81";
    return letter;
}
const std::string LongAccented = WithAccents(200);
const std::string LongerAccented = WithAccents(1000);
const std::string Family = "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7";
const std::string India = "\xF0\x9F\x87\xAE\xF0\x9F\x87\xB3";
const std::string Namaste = "\xE0\xA4\xA8\xE0\xA4\xAE\xE0\xA4\xB8\xE0\xA5\x8D\xE0\xA4\xA4\xE0\xA5\x87";

} // namespace

TEST(EditWindowInput, TheCaretStepsOverWholeClusters)
{
    struct TCase {
        std::string contents;
        std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys;
        std::string expected; ///< after the keys and an "X"
    };
    const Qt::KeyboardModifiers none;
    const TCase cases[] = {
        {"<p>" + Accented + "s\n", {{Qt::Key_Right, none}}, "<p>" + Accented + "Xs\n"},
        {France + Germany + "\n", {{Qt::Key_End, none}, {Qt::Key_Backspace, none}}, France + "X\n"},
        {"a" + ThumbsUp + "b\n", {{Qt::Key_Right, none}, {Qt::Key_Delete, none}}, "aXb\n"},
        {"a" + Family + "b\n",
         {{Qt::Key_End, none}, {Qt::Key_Left, none}, {Qt::Key_Backspace, none}},
         "aXb\n"},
        {"x" + Accented + Accented + "\n",
         {{Qt::Key_End, none}, {Qt::Key_Left, Qt::ShiftModifier}},
         "x" + Accented + "X\n"},
        {"a+\xCC\x81"
         "b c\n",
         {{Qt::Key_Right, Qt::ControlModifier}},
         "a+\xCC\x81Xb c\n"},
        {"x" + Accented + "y\nabcd\n",
         {{Qt::Key_End, none}, {Qt::Key_Down, none}},
         "x" + Accented + "y\nabcXd\n"},
        // However many accents a letter carries, they are one character with it.
        {"a" + LongAccented + "x\n",
         {{Qt::Key_Right, none}, {Qt::Key_Right, none}},
         "a" + LongAccented + "Xx\n"},
        {"a" + LongAccented + "x\n", {{Qt::Key_Right, none}, {Qt::Key_Delete, none}}, "aXx\n"},
        {"a" + LongAccented + "x\n",
         {{Qt::Key_End, none}, {Qt::Key_Left, none}, {Qt::Key_Left, none}},
         "aX" + LongAccented + "x\n"},
        {LongerAccented + "\n", {{Qt::Key_End, none}, {Qt::Key_Backspace, none}}, "X\n"},
        // A step back finds the flag in front of a blank and a syllable, and deletes it whole.
        {India + " " + Namaste + "\n",
         {{Qt::Key_Right, none}, {Qt::Key_Right, none}, {Qt::Key_Backspace, none}, {Qt::Key_Backspace, none}},
         "X" + Namaste + "\n"},
        {India + " " + Namaste + "\n",
         {{Qt::Key_End, none},
          {Qt::Key_Left, none},
          {Qt::Key_Left, none},
          {Qt::Key_Left, none},
          {Qt::Key_Left, none},
          {Qt::Key_Backspace, none}},
         "X " + Namaste + "\n"},
        {India + Namaste.substr(0, 6) + "\n", {{Qt::Key_Delete, none}}, "X" + Namaste.substr(0, 6) + "\n"},
        {India + Namaste.substr(0, 6) + "\n",
         {{Qt::Key_End, none},
          {Qt::Key_Backspace, none},
          {Qt::Key_Backspace, none},
          {Qt::Key_Backspace, none}},
         "X\n"},
    };
    for (const TCase& each : cases) {
        const THost host(each.contents);
        host.Press(Qt::Key_Home);
        if (each.contents.starts_with("<p>"))
            host.Press(Qt::Key_Right, {}, 3);
        for (const auto& [key, modifiers] : each.keys)
            host.Press(key, modifiers);
        QTest::keyClicks(host.edit, "X");
        EXPECT_EQ(host.Saved(), each.expected) << each.contents;
    }
}

// An accent on a delimiter belongs to the delimiter, not to the word after it.
TEST(EditWindowInput, AWordBeginsAfterAnAccentedDelimiter)
{
    THost host("ab+\xCC\x81"
               "cd ef\n");
    const QSize cell = host.Cell();
    QTest::mouseDClick(host.Viewport(), Qt::LeftButton, {}, QPoint(cell.width() * 9 / 2, cell.height() / 2));
    EXPECT_EQ(Selected(host), "cd");
    host.Press(Qt::Key_End);
    host.Press(Qt::Key_Left, Qt::ControlModifier, 2);
    QTest::keyClicks(host.edit, "X");
    EXPECT_EQ(host.Saved(), "ab+\xCC\x81Xcd ef\n");
}

// The status shows the number of clusters in front of the caret, and a click never lands inside one.
TEST(EditWindowInput, ColumnsAndClicksCountClusters)
{
    const THost host("<p>" + Accented + France + ThumbsUp + "</p>\n");
    host.Press(Qt::Key_End);
    EXPECT_EQ(host.caret, QPoint(10, 0));

    std::vector<int> edges;
    host.Press(Qt::Key_Home);
    for (int column = 0; column <= 10; ++column) {
        edges.push_back(host.edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().left());
        host.Press(Qt::Key_Right);
    }
    for (int x = 0; x < edges.back() + 4; ++x) {
        host.ClickAt({x, 3});
        const int left = host.edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
        const auto nearest = std::ranges::find(edges, left);
        ASSERT_NE(nearest, edges.end()) << "a click at " << x << " stops inside a cluster";
        EXPECT_EQ(host.caret.x(), nearest - edges.begin()) << x;
    }
}

// A UTF-8 file may begin with a byte order mark. It is not shown and not counted, and it stays first.
TEST(EditWindowInput, TheByteOrderMarkStaysFirst)
{
    const std::string page = "<p>caf\xC3\xA9</p>\nx\n";
    const THost host("\xEF\xBB\xBF" + page);
    host.Press(Qt::Key_End);
    EXPECT_EQ(host.caret, QPoint(11, 0));
    host.Press(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(host.caret, QPoint(0, 0));
    host.Press(Qt::Key_Left);
    host.Press(Qt::Key_Backspace);
    host.ClickAt({0, 2});
    host.Press(Qt::Key_Down);
    host.Press(Qt::Key_Up);
    QTest::keyClicks(host.edit, "X");
    EXPECT_EQ(host.Saved(), "\xEF\xBB\xBFX" + page);

    host.Send(EDITDLL_EDITSELECTALL);
    host.Press(Qt::Key_Delete);
    EXPECT_EQ(host.Saved(), "\xEF\xBB\xBF\n");
}

// A letter typed in front of an accent takes it, and the caret goes on after both.
TEST(EditWindowInput, TypingInFrontOfAnAccentGoesOn)
{
    const THost host("\xCC\x81x\n");
    QTest::keyClicks(host.edit, "ea");
    EXPECT_EQ(host.Saved(), "e\xCC\x81"
                            "ax\n");
}
