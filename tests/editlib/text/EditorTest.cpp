/*
 * Drives the editor through tables of cases, each a marked text, an action and the marked text
 * expected after it. Small factories turn moves, typing, insertion and wrapping into actions,
 * which All() chains on one editor. Check() runs a table and then undoes everything, so a case
 * tests the way back as well. The later tests go below the editor, to colour runs, comment marks
 * and TLines, where answers after edits are compared with ones given by hand or counted anew.
 */
#include "editlib/text/ColorRuns.h"
#include "editlib/text/Search.h"
#include "tests/editlib/MarkedText.h"

#include <gmock/gmock.h>

#include <functional>
#include <random>

using testing::ElementsAre;

namespace {

using TAction = std::function<void(TMarkedEditor&)>;

// In the marked texts | is the caret, and square brackets, in either order, stand at the ends of
// the selection.
struct TCase {
    std::string_view before;
    TAction action;
    std::string_view after;
};

TAction Move(const std::function<void(TTextPos&)>& move)
{
    return [move](TEditor& editor) {
        TTextPos caret = editor.Caret();
        move(caret);
        editor.SetCaret(caret);
    };
}

TAction Insert(const std::string& text)
{
    return [text](TEditor& editor) { editor.InsertText(text); };
}

// Makes one InsertChar() call per character, while Insert() hands over its text in one piece. The
// keys are split as UTF-8 whatever the code page of the document, so "жж" makes two calls of two
// bytes.
TAction Type(const std::string& keys)
{
    return [keys](TEditor& editor) {
        for (size_t at = 0; at < keys.size();) {
            const int length = CharacterLength(keys, at, TCodePage::Utf8);
            editor.InsertChar(std::string_view(keys).substr(at, length));
            at += length;
        }
    };
}

TAction Wrap(const std::string& opening, const std::optional<std::string>& closing)
{
    return [=](TEditor& editor) { editor.WrapTags(opening, closing); };
}

TAction WrapAt(int column)
{
    return [column](TMarkedEditor& editor) { editor.wrap = {.isOn = true, .column = column}; };
}

TAction All(const std::vector<TAction>& actions)
{
    return [actions](TMarkedEditor& editor) {
        for (const TAction& action : actions)
            action(editor);
    };
}

const TAction Overwrite = &TEditor::ToggleOverwrite;
const TAction Undo = &TEditor::Undo;

// After the marked result is compared, Undo() runs until it returns false; then the first text
// must be back and the document clean. An action may therefore make only changes that undo can
// take back.
void Check(std::initializer_list<TCase> cases, TCodePage codePage = TCodePage::Windows1252)
{
    for (const TCase& each : cases) {
        TMarkedEditor editor(each.before, codePage);
        // Taken from the editor, since each.before still holds the marks.
        const std::string original = editor.Text();
        each.action(editor);
        EXPECT_EQ(editor.Marked(), each.after) << "from " << each.before;
        while (editor.Undo()) {
        }
        EXPECT_EQ(editor.Text(), original);
        EXPECT_FALSE(editor.Document().IsDirty()) << each.before;
    }
}

} // namespace

TEST(Editor, MovesTheCaret)
{
    // Steps beyond the text stop at its ends. Line moves do not remember the column: from column 4
    // up to "a" it becomes 1, and the way down ends at 1 too. Word moves stay inside their line.
    Check({
        {"ab|\ncd", Move([](TTextPos& p) { ++p; }), "ab\n|cd"},
        {"|ab\ncd", Move([](TTextPos& p) { p += 10; }), "ab\ncd|"},
        {"ab\nc|d", Move([](TTextPos& p) { p -= 10; }), "|ab\ncd"},
        {"a\nlong|er", Move([](TTextPos& p) { p.MoveLines(-3), p.MoveLines(5); }), "a\nl|onger"},
        {"|abc  def\nx", Move(&TTextPos::NextWord), "abc  |def\nx"},
        {"abc  def|\nx", Move(&TTextPos::NextWord), "abc  def|\nx"},
        {"abc  def|", Move(&TTextPos::PrevWord), "abc  |def"},
        {"abc  |def", Move(&TTextPos::PrevWord), "|abc  def"},
        {"x\n|abc", Move(&TTextPos::PrevWord), "x\n|abc"},
        {"<a hr|ef=x>", &TEditor::SelectWordAtCaret, "<a [href]|=x>"},
        {"a|=b", &TEditor::SelectWordAtCaret, "a]|=[b"},
    });
}

TEST(Editor, InsertsAndDeletes)
{
    // Each typed character is an undo step of its own, so one Undo after abc leaves ab. Wrapping
    // takes two steps with the closing tag first, so one Undo removes the opening tag alone.
    Check({
        {"a|b", Insert("1\r\n2\r\n3"), "a1\n2\n3|b"},
        {"a]b\nc\nd[e", Insert("x"), "ax|e"},
        {"a[b\nc]d", All({Insert("x\ny"), Undo}), "a|b\ncd"},
        {"a|\nb", &TEditor::DeleteSelection, "a|b"},
        {"a|", &TEditor::DeleteSelection, "a|"},
        {"a\n|b", &TEditor::Backspace, "a|b"},
        {"a[bc]d", &TEditor::Backspace, "a|d"},
        {"|", All({Type("abc"), Undo}), "ab|"},
        {"a [word] b", Wrap("<B>", "</B>"), "a <B>|word</B> b"},
        {"a ]word[ b", All({Wrap("<B>", "</B>"), Undo}), "a |word</B> b"},
        {"a [word] b", Wrap("<P>", std::nullopt), "a <P>|word b"},
    });
}

TEST(Editor, OverwritesOneCharacterAtATime)
{
    // At the line end overwriting turns into inserting: x replaces the b, y and z are added.
    // Inserted text replaces a character only if it is a single one itself, and a wrap replaces
    // none.
    Check({
        {"a|b\nc", All({Overwrite, Type("xyz")}), "axyz|\nc"},
        {"a|bc", All({Overwrite, Insert(".")}), "a.|c"},
        {"a|bc", All({Overwrite, Insert("<P>")}), "a<P>|bc"},
        {"a|bc", All({Overwrite, Wrap("(", ")")}), "a(|)bc"},
    });
}

TEST(Editor, StepsOverWholeUtf8Characters)
{
    const auto Left = Move([](TTextPos& p) { --p; });
    const auto Right = Move([](TTextPos& p) { ++p; });
    const TAction search = [](TEditor& editor) { SearchText(editor, {"\xC3\xA9"}, true); };
    // Moving down from behind Жλ€, 7 bytes but 3 characters, must reach column 3. The two-byte é
    // counts as one character and so overwrites a whole €. The first wrapped line has 8 characters
    // in 15 bytes; with the next жж it would have 11, more than 10.
    Check(
        {
            {"caf|é!", Right, "café|!"},
            {"café|!", Left, "caf|é!"},
            {"|😀\n", All({Right, Right}), "😀\n|"},
            {"é\n|x", Left, "é|\nx"},
            {"café|", &TEditor::Backspace, "caf|"},
            {"caf|é!", &TEditor::DeleteSelection, "caf|!"},
            {"€|€€", All({Overwrite, Type("x")}), "€x|€"},
            {"€|€€", All({Overwrite, Insert("é")}), "€é|€"},
            {"Жλ€|x\nabcdef", Move([](TTextPos& p) { p.MoveLines(1); }), "Жλ€x\nabc|def"},
            {"ab|cd\n日本語", Move([](TTextPos& p) { p.MoveLines(1); }), "abcd\n日本|語"},
            {"x 日本|語 y", Move(&TTextPos::PrevWord), "x |日本語 y"},
            {"|日本語 y", Move(&TTextPos::NextWord), "日本語 |y"},
            {"a é|ß b", &TEditor::SelectWordAtCaret, "a [éß]| b"},
            {"|aé é", search, "a[|é] é"},
            {"é|ü", All({&TEditor::Backspace, Undo}), "|éü"},
            {"|", All({WrapAt(10), Type("жж жжжжж жж ж")}), "жж жжжжж\nжж ж|"},
        },
        TCodePage::Utf8);
    // The same bytes in Windows-1252 are characters of their own.
    Check({{"caf|é!", Right, "caf\xC3|\xA9!"}});

    // The euro sign fills bytes 1 to 3, so offset 3 moves back to 1, and offset 4 has two
    // characters in front of it.
    TMarkedEditor editor("a€b", TCodePage::Utf8);
    EXPECT_EQ(editor.Document().At(0, 3).Column(), 1) << "inside the euro sign";
    EXPECT_EQ(editor.Document().At(0, 4).CharacterColumn(), 2);
}

TEST(Editor, WrapsWords)
{
    // With hi the line would have 11 characters, so it breaks there and the blank gives way to the
    // line break. An undone deletion is not wrapped, although it makes 13 characters at width 10.
    Check({
        {"|", All({WrapAt(10), Type("ab cdefg hi j")}), "ab cdefg\nhi j|"},
        {"|", All({WrapAt(5), Type("ab cdefg hi")}), "ab cdefg hi|"},
        {"1234[567890123]", All({WrapAt(10), &TEditor::DeleteSelection, Undo}), "1234|567890123"},
    });
}

TEST(Editor, WrapsInsertedTextOnlyBeforeAWord)
{
    // Here the blank stays at the end of the upper line. The first case fits exactly, 6 + 4 = 10;
    // with 567 it is 11, and the break goes in front of that older word. The break is an undo step
    // of its own, so one Undo leaves the inserted text.
    Check({
        {"one 56|", All({WrapAt(10), Insert("<BR>")}), "one 56<BR>|"},
        {"one 567|", All({WrapAt(10), Insert("<BR>")}), "one \n567<BR>|"},
        {"one 567 |", All({WrapAt(10), Insert("<BR>")}), "one 567 \n<BR>|"},
        {"one 567 |", All({WrapAt(10), Insert("<BR>"), Undo}), "one 567 |<BR>"},
        {"abcde|", All({WrapAt(6), Insert(" fgh")}), "abcde \nfgh|"},
        {"see www.example.com/index|", All({WrapAt(20), Insert(".html")}),
         "see \nwww.example.com/index.html|"},
        {"www.example.com/index|", All({WrapAt(20), Insert(".html")}), "www.example.com/index.html|"},
        {"|", All({WrapAt(5), Insert("one two three")}), "one two three|"},
        {"   |", All({WrapAt(5), Insert("word")}), "   word|"},
        {"long line|", All({WrapAt(5), Insert("\n</UL>\n")}), "long line\n</UL>\n|"},
        {"ab|", All({WrapAt(5), Insert("one two\nthree")}), "abone two\nthree|"},
        {"a [word] b", All({WrapAt(8), Wrap("<B>", "</B>")}), "a \n<B>|word</B> b"},
        {"a wo[rd] b", All({WrapAt(8), Wrap("<B>", "</B>")}), "a \nwo<B>|rd</B> b"},
    });
    // The pieces joined give the line again. A break may fall in front of a tag, as in the pieces
    // of 7, 8 and 6 characters here. If the first word is too long, the line stays whole, even
    // with a blank behind that word.
    EXPECT_THAT(WrapLine("one two<B>three</B> x", 8), ElementsAre("one two", "<B>three", "</B> x"));
    EXPECT_THAT(WrapLine(" unbreakable word", 8), ElementsAre(" unbreakable word"));
    EXPECT_THAT(WrapLine("жж жж жж", 5, TCodePage::Utf8), ElementsAre("жж жж ", "жж")) << "counts characters";
}

TEST(Editor, UndoClearsTheDirtyFlagOnlyWhenTheDocumentIsAsItsFile)
{
    // Undoing the typed x does not take these changes back, so the document must stay dirty.
    // MarkSaved() makes the present state the clean one, to which undo can then return.
    const TAction hiddenChanges[] = {
        [](TEditor& editor) { editor.Document().SetLineEnds(TLineEnds::Dos); },
        [](TEditor& editor) { editor.Document().SetDirty(true); },
        [](TEditor& editor) { editor.Document().Load({"wrapped"}, TLineEnds::Unix, true); },
    };
    for (const TAction& change : hiddenChanges) {
        TMarkedEditor editor("text");
        All({change, Type("x"), Undo})(editor);
        EXPECT_TRUE(editor.Document().IsDirty());
        editor.Document().MarkSaved();
        All({Type("x"), Undo})(editor);
        EXPECT_FALSE(editor.Document().IsDirty());
    }
}

TEST(ColorRuns, SplitALine)
{
    // A > without a < in front means that the line began inside a tag. An & without a semicolon
    // colours the rest of the line, and an entity inside an open tag counts as tag.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"a &amp; b <B>x</B>", "..EEEEE...TTT.TTTT"},
        {"href=x>word", "TTTTTTT...."},
        {"a & <b> c", "..EEEEEEE"},
        {"<a &amp; b", "TTTTTTTTTT"},
    };
    for (const auto& [line, expected] : cases) {
        std::string letters;
        // Each run starts where the last one ended, so run.end must lie behind that start or the
        // loop would not end. The letters stand in the order of the enum values.
        while (letters.size() < line.size()) {
            const TColorRun run = NextColorRun(line, static_cast<int>(letters.size()));
            letters.resize(run.end, ".STEC"[static_cast<int>(run.state)]);
        }
        EXPECT_EQ(letters, expected);
    }
}

// Long lines remember their marks between edits, so after each edit the answers must be those of the text as
// it now is: a mark made or broken at the edit, in front of a mark already found or behind it, or on lines
// that moved.
TEST(ColorRuns, FindCommentMarksAfterEachEdit)
{
    const int p = TCommentMarks::LongLine;
    const std::string pad(p, ' ');
    struct TEdit {
        int line;
        int column;
        int erased;
        std::string inserted;
        std::string_view marks; ///< of each line: o opens, c closes, b both, . neither
    };
    const TEdit edits[] = {
        {2, p + 2, 0, "-", "o c . ."},          // half a mark stays none
        {2, p + 3, 0, "-", "o c o ."},          // completed by its last byte, at the line's end
        {0, p + 8, 1, "", ". c o ."},           // broken inside
        {0, p, 0, "<!--", "o c o ."},           // in front of where the search stopped
        {0, p + 15, 0, " <!-- -->", "b c o ."}, // behind a mark already found
        {1, p + 7, 1, "", "b . o ."},           // a closing mark broken
        {1, p + 3, 0, "a\n" + pad + "--><!--\n" + pad + "b", "b . b . o ."}, // the lines below move down
        {0, p + 2, 0, "\n", ". b . b . o ."},                                // a mark split by a line break
        {0, p + 2, 1, "", "b . b . o ."},                                    // and joined again
        {3, p + 4, p + 8, "<", "b . b o ."},                                 // across a line break
    };
    TLines lines;
    lines.Assign({pad + "<a>one <!-- two", pad + "three --> <b>", pad + "<!", pad + "plain"},
                 TCodePage::Utf8);
    TCommentMarks marks(lines);
    const auto shown = [&] {
        std::string letters;
        for (int line = 0; line < lines.Count(); ++line) {
            const bool opens = marks.Opens(line);
            const bool closes = marks.Closes(line);
            letters +=
                std::string(line > 0 ? " " : "") + (opens ? (closes ? 'b' : 'o') : (closes ? 'c' : '.'));
        }
        return letters;
    };
    EXPECT_EQ(shown(), "o c . .");
    for (const TEdit& edit : edits) {
        lines.Erase(edit.line, edit.column, edit.erased);
        lines.Insert(edit.line, edit.column, edit.inserted);
        // Must come before the marks are asked again. The optional is never empty here, as each
        // edit erases or inserts something.
        marks.Forget(*lines.TakeChange());
        EXPECT_EQ(shown(), edit.marks)
            << edit.line << ":" << edit.column - p << " " << edit.inserted.substr(0, 9);
    }
}

// What is shown of a line is kept behind what an edit changed, so the bytes at its end that two edits report
// as untouched are those that neither of them touched, in whichever order they came.
TEST(Lines, ReportTheEndThatNoEditTouched)
{
    const std::string line(100, 'a');
    struct TEdit {
        int column;
        int erased;
        std::string inserted;
    };
    // In the second case 5 bytes erased leave 95, of which 50 lie behind column 45. In the last,
    // 102 bytes less the 94 up to the end of the erased part leave 8.
    const struct {
        TEdit first, second;
        int unchangedTail;
    } cases[] = {
        {{50, 0, "0123456789"}, {10, 5, ""}, 50},
        {{10, 5, ""}, {45, 0, "0123456789"}, 50},
        {{90, 2, ""}, {0, 0, "xy"}, 8},
        {{0, 0, "xy"}, {92, 2, ""}, 8},
    };
    for (const auto& each : cases) {
        TLines lines;
        lines.Assign({line}, TCodePage::Windows1252);
        // Clears what Assign() may have reported, so that the change taken below covers the two
        // edits alone.
        lines.TakeChange();
        for (const TEdit& edit : {each.first, each.second}) {
            lines.Erase(0, edit.column, edit.erased);
            lines.Insert(0, edit.column, edit.inserted);
        }
        const std::optional<TChange> change = lines.TakeChange();
        ASSERT_TRUE(change);
        EXPECT_EQ(change->unchangedTail, each.unchangedTail) << &each - cases;
    }
}

// A count of the clusters in front of a column is kept between calls, along a long line, so after any edit,
// and a step either way, it must be that of the line as it now is.
TEST(Lines, CountTheClustersInFrontOfAColumnAfterEachEdit)
{
    const std::string pieces[] = {"a",
                                  " ",
                                  "\xCC\x81",
                                  "\xE0\xB8\x81",
                                  "\xE0\xB8\xB3",
                                  "\xF0\x9F\x87\xAE",
                                  "\xE2\x80\x8D",
                                  "\xF0\x9F\x91\xA8",
                                  "\xE0\xAE\xA4",
                                  "\xE0\xAF\x8D"};
    // The fixed seed gives the same steps in each run, so a failing step can be reached again.
    std::mt19937 random(7);
    std::string line;
    while (line.size() < 30'000)
        line += pieces[random() % std::size(pieces)];
    TLines lines;
    lines.Assign({"first", line, "last"}, TCodePage::Utf8);
    for (int step = 0; step < 400; ++step) {
        const std::string_view text = lines[1];
        // Moved back to the start of a cluster, so that an erase takes a whole one.
        const auto column =
            static_cast<int>(ClusterStart(text, random() % (text.size() + 1), TCodePage::Utf8));
        switch (random() % 4) {
        case 0: lines.Insert(1, column, pieces[random() % std::size(pieces)]); break;
        case 1:
            if (column < std::ssize(text))
                lines.Erase(1, column, ClusterEnd(text, column, TCodePage::Utf8) - column);
            break;
        case 2: lines.Insert(0, 0, "x"); break;
        default: break;
        }
        // Read anew, because an edit may have moved the bytes that text points to.
        const std::string_view now = lines[1];
        // If column lies in the second half, the step to the middle goes backwards. The edit may
        // have joined clusters around column, hence the second ClusterStart(). The expected count
        // starts from the front of the line each time.
        for (const size_t at : {size_t{0}, static_cast<size_t>(column), now.size() / 2, now.size()}) {
            const size_t place = ClusterStart(now, at, TCodePage::Utf8);
            ASSERT_EQ(lines.CharactersBefore(1, static_cast<int>(place)),
                      static_cast<int>(ClusterCount(now, 0, place, TCodePage::Utf8)))
                << "step " << step << " at " << place;
        }
    }
}
