#include "tests/editlib/window/Host.h"
#include "tests/support/UnicodeData.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QProcess>
#include <QScreen>
#include <QScrollBar>
#include <QStyleHints>

#include <random>

namespace {

/// One letter for each cell of a row: the colour of its ink (black "k", red, green, blue), "S" for the
/// selection's background, and a blank for empty paper. Fine for letters with solid strokes.
std::string RowColors(THost& host, const QSize& cell, int row)
{
    const QImage image = host.Viewport()->grab().toImage();
    const std::pair<QColor, char> inks[] = {
        {host.palette().color(QPalette::Active, QPalette::Highlight), 'S'},
        {{0, 0, 0}, 'k'},
        {{255, 0, 0}, 'r'},
        {{0, 128, 0}, 'g'},
        {{0, 0, 255}, 'b'}};
    std::string letters(image.width() / cell.width(), ' ');
    for (int x = 0; x < std::ssize(letters) * cell.width(); ++x) {
        for (int y = row * cell.height(); y < (row + 1) * cell.height(); ++y) {
            for (const auto& [ink, letter] : inks) {
                char& found = letters[x / cell.width()];
                const bool isInside = x % cell.width() > 1 && x % cell.width() < cell.width() - 2;
                if (isInside && image.pixelColor(x, y) == ink && found != 'S')
                    found = letter;
            }
        }
    }
    return letters.erase(letters.find_last_not_of(' ') + 1);
}

/// Counts the paint events that reach a widget.
class TPaintCount : public QObject {
public:
    explicit TPaintCount(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        count += event->type() == QEvent::Paint;
        return false;
    }
};

QSize UseLargeFont(THost& host)
{
    host.SetFont({"Courier New", -30, FW_BOLD});
    host.Send(WM_KILLFOCUS);
    return host.Cell();
}

/// Edits, scrolls and clicks at random, and compares each time what the window shows with a full repaint.
void PaintAtRandom(THost& host, const LOGFONT& font)
{
    const Qt::Key keys[] = {Qt::Key_Left, Qt::Key_Right,     Qt::Key_Up,     Qt::Key_Down,  Qt::Key_Home,
                            Qt::Key_End,  Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Return};
    const char* const texts[] = {"<", ">",    "&",   ";",        "\t",
                                 "W", "<!--", "-->", "\xCC\x81", "\xF0\x9F\x87\xAB"};
    std::mt19937 random(7);
    for (int step = 0; step < 300; ++step) {
        switch (random() % 6) {
        case 0: host.SendText(EDITDLL_Insert, texts[random() % std::size(texts)]); break;
        case 1: host.Send(EDITDLL_EDITUNDO); break;
        case 2: host.edit->horizontalScrollBar()->setValue(static_cast<int>(random() % 4000)); break;
        case 3: host.ClickAt(QPoint(1 + random() % 300, random() % 120)); break;
        default:
            host.Press(keys[random() % std::size(keys)], random() % 3 ? Qt::NoModifier : Qt::ShiftModifier);
        }
        QCoreApplication::processEvents();
        const QImage shown = host.screen()->grabWindow(host.winId()).toImage().copy(host.Viewport()->rect());
        host.SetFont(font);
        ASSERT_EQ(shown, host.Viewport()->grab().toImage().convertedTo(shown.format())) << "step " << step;
        QCoreApplication::processEvents();
    }
}

/// Shows each text inside a tag on a line of its own, between empty lines, in each fixed-width font that our
/// scripts install, plain and bold, and expects it to take two cells and to draw nothing outside them:
/// neither into the blank cell after it nor into the empty lines around it; in colour, if so asked.
void ExpectEachInTwoCells(const std::vector<std::string>& texts, bool inColour)
{
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    std::string page;
    for (const std::string& each : texts)
        page += "\n<" + each + " x>\n";
    THost host(page);
    host.resize(200, 1200);
    host.edit->resize(host.size());
    for (const char* family : {"Liberation Mono", "DejaVu Sans Mono", "Noto Sans Mono"}) {
        for (const int weight : {0, FW_BOLD}) {
            SCOPED_TRACE(std::string(family) + (weight == 0 ? "" : " bold"));
            EXPECT_TRUE(QFontDatabase::families().contains(family));
            host.SetFont({family, -20, weight});
            host.Press(Qt::Key_Home, Qt::ControlModifier);
            const QSize cell = host.Cell();
            host.Send(WM_KILLFOCUS);
            const int rows = host.Viewport()->height() / cell.height() / 2 * 2;
            QScrollBar* bar = host.edit->verticalScrollBar();
            for (size_t first = 0; first < texts.size(); first += rows / 2) {
                bar->setValue(static_cast<int>(2 * first));
                const QImage image = host.Viewport()->grab().toImage();
                const QColor paper = image.pixelColor(image.width() - 1, 0);
                const auto inks = [&](int row, int fromCell, int toCell, auto&& isInk) {
                    int count = 0;
                    for (int y = row * cell.height(); y < (row + 1) * cell.height(); ++y) {
                        for (int x = fromCell * cell.width(); x < toCell * cell.width(); ++x)
                            count += isInk(image.pixelColor(x, y)) ? 1 : 0;
                    }
                    return count;
                };
                const auto isInk = [&](const QColor& color) { return color != paper; };
                // Inside a tag a glyph of text is drawn in blue, shaded towards the paper; black, grey and
                // all other colours come from a picture.
                const auto isPicture = [](const QColor& color) {
                    return color.blue() < 250 || std::abs(color.red() - color.green()) > 40;
                };
                for (size_t each = first; each < std::min(first + rows / 2, texts.size()); ++each) {
                    const std::string& text = texts[each];
                    const int row = 2 * static_cast<int>(each - first) + 1;
                    EXPECT_EQ(inks(row - 1, 0, 6, isInk), 0) << text << " reaches into the line above";
                    EXPECT_EQ(inks(row, 0, 1, isPicture), 0) << text << " draws over the cell in front";
                    if (inColour) {
                        EXPECT_GT(inks(row, 1, 3, isPicture), 0) << text << " is not in colour";
                    }
                    EXPECT_EQ(inks(row, 3, 4, isInk), 0) << text << " draws beyond its two cells";
                    EXPECT_GT(inks(row, 4, 5, isInk), 0) << text << " does not take two cells";
                    if (row + 1 < rows) {
                        EXPECT_EQ(inks(row + 1, 0, 5, isInk), 0) << text << " reaches into the line below";
                    }
                }
            }
        }
    }
}

} // namespace

TEST(EditWindowPainting, ColoursTagsEntitiesAndComments)
{
    THost host("H <B>&lt;H\nH <!--\nH\n--> <B>\nH\n");
    const QSize cell = UseLargeFont(host);
    EXPECT_EQ(RowColors(host, cell, 0), "k bbbrrrrk");
    EXPECT_EQ(RowColors(host, cell, 1), "g gggg");
    EXPECT_EQ(RowColors(host, cell, 2), "g");
    EXPECT_EQ(RowColors(host, cell, 3), "ggg ggg");
    EXPECT_EQ(RowColors(host, cell, 4), "k");

    host.edit->verticalScrollBar()->setValue(2);
    EXPECT_EQ(RowColors(host, cell, 0), "k");
    EXPECT_EQ(RowColors(host, cell, 1), "bbb bbb");
}

TEST(EditWindowPainting, FollowsTheSelectionAndTheSettings)
{
    THost host("<B>H\n<I>H\n");
    const QSize cell = UseLargeFont(host);
    host.Press(Qt::Key_Right, {}, 2);
    host.Press(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(RowColors(host, cell, 0), "kkSS");
    EXPECT_EQ(RowColors(host, cell, 1), "SSkk");

    host.Press(Qt::Key_Home);
    // The library reads a number by its leading decimal digits: a sign or a "0x" ends it.
    const std::pair<const char*, const char*> settings[] = {
        {"[Syntax Highlighting]\nTagsR=511\nTagsB=256\n", "rrrk"},
        {"[Syntax Highlighting]\nTagsR=255\nTagsB=-1\n", "rrrk"},
        {"[Setup]\nSyntaxHighlighting=0x10\n", "kkkk"},
        {"[Setup]\nSyntaxHighlighting=-1\n", "kkkk"},
        {"[Setup]\nSyntaxHighlighting=2\n", "bbbk"},
    };
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    for (const auto& [contents, colors] : settings) {
        WriteSettings(contents);
        const TPaintCount painted(host.Viewport());
        LoadSHColors();
        EXPECT_GT(painted.count, 0) << "The window shows the colours before the call returns";
        EXPECT_EQ(RowColors(host, cell, 0), colors) << contents;
    }
}

// The window repaints only what has changed, and remembers its way through long lines. Whatever happens, the
// screen must show what a fresh layout and a full repaint would.
TEST(EditWindowPainting, PartialRepaintsLeaveNothingStale)
{
    std::string longLine;
    for (int i = 0; i < 400; ++i)
        longLine += "<i>Wi\t&lt;";
    // In UTF-8 what is put in may also join what stands in front of it into one cluster, of another width:
    // an accent its letter, or a second regional indicator the first into a flag.
    for (const std::string first : {"one", "one \xC3\xA9"}) {
        const LOGFONT font{"Arial", -14};
        THost host(first + "\n<!-- two\n" + longLine + "\nfour -->\n" + longLine + "\n<b>six</b>\n");
        QGuiApplication::styleHints()->setCursorFlashTime(0);
        host.SetFont(font);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
        SCOPED_TRACE(first);
        PaintAtRandom(host, font);
    }
}

TEST(EditWindowPainting, AUtf8CharacterIsOneGlyph)
{
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    const auto shown = [](const std::string& contents) {
        THost host(contents);
        host.SetFont({"Liberation Sans", -20});
        host.Send(WM_KILLFOCUS);
        return host.Viewport()->grab().toImage();
    };
    const QImage windows = shown("<i>caf\xE9 \x80 \xBD</i>\n");
    EXPECT_EQ(shown("<i>caf\xC3\xA9 \xE2\x82\xAC \xC2\xBD</i>\n"), windows);
    EXPECT_NE(shown("<i>caf\xC3\xA9 \xE2\x82\xAC \xC2\xBD</i> \xE9\n"), windows)
        << "a file that is not UTF-8 shows its bytes one by one";
    EXPECT_EQ(shown("\xEF\xBB\xBF<i>caf\xC3\xA9 \xE2\x82\xAC \xC2\xBD</i>\n"), windows)
        << "a byte order mark is not shown";
}

TEST(EditWindowPainting, ACombiningAccentGoesOverItsLetter)
{
    THost host("e\xCC\x81\n");
    const QSize cell = UseLargeFont(host);
    EXPECT_EQ(RowColors(host, cell, 0), "k");
    host.Press(Qt::Key_End);
    EXPECT_EQ(host.edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().left(), cell.width());
}

// An emoji with a skin tone, a flag, a family, a sequence that asks for the emoji look (U+FE0F) and a keycap
// are each one glyph, as wide as any other emoji: in a fixed-width font they take whole cells, and draw
// nothing beyond them. A symbol that asks for the emoji look is drawn in colour.
TEST(EditWindowPainting, AnEmojiSequenceIsOneGlyph)
{
    if (!QFontDatabase::families().contains("Noto Color Emoji"))
        GTEST_SKIP() << "This test needs the font \"Noto Color Emoji\".";
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    const auto isColored = [](const QColor& color) {
        return std::max({color.red(), color.green(), color.blue()}) -
                   std::min({color.red(), color.green(), color.blue()}) >
               100;
    };
    struct TShown {
        int width;
        bool isColored;
    };
    const auto shown = [&](const std::string& emoji, int weight) {
        THost host(emoji + "\n");
        host.SetFont({"Courier New", -20, weight});
        const QSize cell = host.Cell();
        host.Press(Qt::Key_End);
        const int width = host.edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
        EXPECT_EQ(width % cell.width(), 0) << emoji;
        host.Send(WM_KILLFOCUS);
        const QImage image = host.Viewport()->grab().toImage();
        const QColor paper = image.pixelColor(0, cell.height() * 2);
        bool hasColor = false;
        int spilt = 0;
        for (int y = 0; y < cell.height(); ++y) {
            for (int x = 0; x < width + 2 * cell.width(); ++x) {
                spilt += x >= width && image.pixelColor(x, y) != paper;
                hasColor = hasColor || isColored(image.pixelColor(x, y));
            }
        }
        EXPECT_EQ(spilt, 0) << emoji << " draws beyond its cells";
        return TShown{width, hasColor};
    };
    const std::string plain[] = {
        "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD",                                         // thumbs up, skin tone
        "\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7",                                         // France
        "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7", // family
        "\xF0\x9F\x8F\xB3\xEF\xB8\x8F\xE2\x80\x8D\xF0\x9F\x8C\x88",                 // rainbow flag
        "\xF0\x9F\x8F\x83\xE2\x80\x8D\xE2\x99\x82\xEF\xB8\x8F",                     // man running
        "\xF0\x9F\xA4\xB7\xF0\x9F\x8F\xBD\xE2\x80\x8D\xE2\x99\x80\xEF\xB8\x8F",     // woman shrugging
        "\xE2\x9D\xA4\xEF\xB8\x8F\xE2\x80\x8D\xF0\x9F\x94\xA5",                     // heart on fire
        "\xF0\x9F\x8F\xB3\xEF\xB8\x8F\xE2\x80\x8D\xE2\x9A\xA7\xEF\xB8\x8F",         // transgender flag
        "\xF0\x9F\x91\xA9\xE2\x80\x8D\xE2\x9D\xA4\xEF\xB8\x8F\xE2\x80\x8D\xF0\x9F\x91\xA8", // couple
        "1\xEF\xB8\x8F\xE2\x83\xA3", "#\xEF\xB8\x8F\xE2\x83\xA3",
        "*\xEF\xB8\x8F\xE2\x83\xA3", // keycaps
        "\xE2\x9C\x94\xEF\xB8\x8F",  // check mark
        // Pictures by default, which text fonts also hold, and sequences of them with parts from text fonts.
        "\u2B50", "\u2615", "\u231B", "\u2693", "\U0001F408", "\u26F5", "\u231A", "\U0001F426\u200D\u2B1B",
        "\U0001F3C4\u200D\u2642", "\u261D\U0001F3FD", "\u2764\u200D\U0001F525"};
    const std::string symbols[] = {"\xE2\x9D\xA4\xEF\xB8\x8F", "\xE2\x98\xBA\xEF\xB8\x8F",
                                   "\xE2\x98\x80\xEF\xB8\x8F"}; // heart, smile, sun
    for (const int weight : {0, FW_BOLD}) {
        SCOPED_TRACE(weight);
        const int single = shown("\xF0\x9F\x98\x80", weight).width;
        for (const std::string& sequence : plain)
            EXPECT_EQ(shown(sequence, weight).width, single) << sequence;
        for (const std::string& symbol : symbols) {
            const TShown symbolShown = shown(symbol, weight);
            EXPECT_EQ(symbolShown.width, single) << symbol;
            EXPECT_TRUE(symbolShown.isColored) << symbol;
        }
        // A pictograph that looks like text by default stays text without U+FE0F, as in browsers.
        for (const char* text : {"\u263A", "\u2122", "\u2194", "\u2600", "\u2764", "\u2764\uFE0E"})
            EXPECT_FALSE(shown(text, weight).isColored) << text;
    }
}

// Every emoji that browsers draw in colour, those that are pictures by default and the sequences joined by
// U+200D whatever their parts look like alone, is drawn in colour in two cells, and nothing of it falls
// outside those cells.
TEST(EditWindowPainting, EveryEmojiIsOnePictureInColourInTwoCells)
{
    if (!QFontDatabase::families().contains("Noto Color Emoji"))
        GTEST_SKIP() << "This test needs the font \"Noto Color Emoji\".";
    const std::vector<std::string> emoji = EmojiOfTheTest();
    ASSERT_GT(emoji.size(), 3000U);
    ExpectEachInTwoCells(emoji, true);
}

// So does every wide character, whatever font the desktop finds for it, or a box where it has none.
TEST(EditWindowPainting, AWideCharacterTakesTwoCells)
{
    const std::vector<std::string> wide = WideCharacters();
    ASSERT_GT(wide.size(), 100U);
    ExpectEachInTwoCells(wide, false);
}

// Where the desktop has no emoji font, a text font draws a keycap: the digit and the enclosing mark, which
// such a font sets side by side, go one over the other, in as many cells as the mark alone takes.
TEST(EditWindowPainting, AKeycapIsOneSymbolWhereThereIsNoEmojiFont)
{
    constexpr char withoutEmojiVariable[] = "VORNIK_TEST_WITHOUT_EMOJI";
    if (!std::getenv(withoutEmojiVariable)) {
        QFile configuration(QDir::current().absoluteFilePath("no-emoji.conf"));
        ASSERT_TRUE(configuration.open(QIODevice::WriteOnly));
        configuration.write(R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <selectfont><rejectfont><pattern><patelt name="family"><string>Noto Color Emoji</string></patelt></pattern></rejectfont></selectfont>
</fontconfig>
)");
        configuration.close();
        const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(withoutEmojiVariable, "1");
        environment.insert("FONTCONFIG_FILE", configuration.fileName());
        QProcess child;
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {QString("--gtest_filter=%1.%2").arg(test.test_suite_name(), test.name())});
        ASSERT_TRUE(child.waitForFinished(60'000));
        EXPECT_EQ(child.exitCode(), 0) << child.readAll().data();
        return;
    }
    ASSERT_FALSE(QFontDatabase::families().contains("Noto Color Emoji"));
    for (const char* family : {"Liberation Mono", "DejaVu Sans Mono", "Noto Sans Mono"}) {
        SCOPED_TRACE(family);
        THost host("1\uFE0F\u20E3\n#\u20E3\n\u20E3\n");
        host.SetFont({family, -20});
        const auto endOfLine = [&host](int line) {
            host.Press(Qt::Key_Home, Qt::ControlModifier);
            host.Press(Qt::Key_Down, {}, line);
            host.Press(Qt::Key_End);
            return host.edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
        };
        const int mark = endOfLine(2);
        EXPECT_EQ(endOfLine(0), mark);
        EXPECT_EQ(endOfLine(1), mark);
    }
}

// The horizontal range fits the longest line in view, however wide its characters are, and wherever the
// caret stands on it.
// A long line is measured in runs, and an accent may follow where a run ends: it takes the letter in front of
// it into its cluster, wherever that falls. Each cluster here takes one cell.
TEST(EditWindowPainting, ALongLineIsAsWideAsItsClusters)
{
    std::string line;
    int clusters = 0;
    for (int piece = 0; piece < 400; ++piece) {
        const std::string letters(piece % 13, 'x');
        line += letters + "e\xCC\x81" + "\xD0\xB8\xCC\x86" + "\xD0\xB6" + "\xCC\x81";
        clusters += static_cast<int>(letters.size()) + 3;
    }
    THost host(line + "\n");
    host.SetFont({"Courier New", -16});
    const int cell = host.Cell().width();
    host.Press(Qt::Key_End);
    const QScrollBar* bar = host.edit->horizontalScrollBar();
    const int end = host.edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().left() + bar->value() * cell;
    EXPECT_EQ(end, clusters * cell);
}

TEST(EditWindowPainting, TheScrollRangeFitsALineOfWideCharacters)
{
    const auto repeated = [](std::string_view piece, int times) {
        std::string line;
        while (times-- > 0)
            line += piece;
        return line;
    };
    const std::string wide = "\xE6\xBC\xA2";
    for (const std::string& contents :
         {repeated(wide, 480) + "\n", std::string(480, 'x') + "\xC3\xA9\n", repeated(wide, 2000) + "\n",
          repeated("\xC3\xA9", 1500) + "\t" + repeated("\xC3\xA9", 1500) + "\n"}) {
        THost host(contents);
        host.SetFont({"Courier New", -16});
        QScrollBar* bar = host.edit->horizontalScrollBar();
        const int fromTheStart = bar->maximum();
        host.Press(Qt::Key_End);
        EXPECT_EQ(bar->maximum(), fromTheStart) << "the range does not depend on the caret";
        bar->setValue(bar->maximum());
        const QRect end = host.edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        EXPECT_TRUE(host.Viewport()->rect().contains(end)) << "the line ends at " << end.left();
        EXPECT_GT(end.left(), host.Viewport()->width() / 2) << "the end stands at the right";

        // After an edit in the middle of the line, the range is that of the new line.
        host.Press(Qt::Key_Home);
        host.Press(Qt::Key_Right, {}, 700);
        host.SendText(EDITDLL_Insert, wide + "x");
        const THost fresh(host.Saved());
        fresh.SetFont({"Courier New", -16});
        EXPECT_EQ(bar->maximum(), fresh.edit->horizontalScrollBar()->maximum());
    }
}

// The desktop hands over the glyphs of a cluster that takes them from two fonts in an order that changes from
// one start of the program to the next, with where its fonts lie in memory and with the seed of Qt's hashes.
// Each of these letters takes its mark from another font on some desktop.
TEST(EditWindowPainting, AClusterIsDrawnTheSameAtEveryStart)
{
    constexpr char drawingVariable[] = "VORNIK_TEST_DRAWING";
    if (const char* drawing = std::getenv(drawingVariable)) {
        THost host(
            "x\xE2\x83\xA3 a\xD6\xB0 a\xE2\x83\x9D a\xE0\xA4\x82 \xD7\x90\xCC\x81 \xE4\xB8\x80\xCC\x81\n");
        host.SetFont({"Courier New", -20});
        host.Send(WM_KILLFOCUS);
        ASSERT_TRUE(host.Viewport()->grab().save(drawing));
        return;
    }
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    const QString drawing = QDir::current().absoluteFilePath("drawing.png");
    std::vector<QImage> drawings;
    for (int start = 0; start < 10; ++start) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(drawingVariable, drawing);
        environment.insert("QT_HASH_SEED", QString::number(start));
        QProcess child;
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(),
                    {QString("--gtest_filter=%1.%2").arg(test.test_suite_name(), test.name())});
        ASSERT_TRUE(child.waitForFinished(60'000) && child.exitCode() == 0)
            << child.readAllStandardOutput().data();
        drawings.emplace_back(drawing);
        ASSERT_FALSE(drawings.back().isNull());
        EXPECT_EQ(drawings.back(), drawings.front()) << "start " << start;
    }
}
