/*
 * Checks how files become documents and documents become files again, byte for byte. Contents are
 * written to small files in the working directory, read into a TMarkedEditor by LoadFile or
 * InsertFile, and compared as text, code page, read status or, after SaveFile, as the bytes on
 * disk. The file in.htm is shared state: Open rewrites it, and several tests insert the same file
 * afterwards. The later tests follow a page from Windows-1252 to UTF-8, through typing, insertion,
 * saving and Undo, and the last ones save under a limit of memory.
 */
#include "editlib/text/DocumentFile.h"
#include "platform/base/FileWriter.h"
#include "tests/editlib/MarkedText.h"
#include "tests/support/Limits.h"
#include "tests/support/UnicodeData.h"

#include <fstream>
#include <gmock/gmock.h>

using namespace std::literals;
using testing::ElementsAre;

namespace {

void Ignore(int) {}

// Leaves in.htm behind, which tests rely on when they insert into a second editor what they have
// just opened.
TReadResult Open(TEditor& editor, std::string_view contents, const TReadProgress& progress = Ignore)
{
    WriteWholeFile("in.htm", contents);
    return LoadFile(editor, "in.htm", progress);
}

} // namespace

TEST(DocumentFile, EveryByteButTheLineEndsSurvives)
{
    const std::string longLine(300'000, 'x');
    // What is opened, and what saving must write. One kind of line end is used throughout:
    // "mixed\r\nends\nno end" comes back with \r\n three times, the last one added, while a first
    // \r\n that stands 300,000 bytes in gives \n. An empty file is one empty line, and so is saved
    // as a single \n.
    const std::pair<std::string, std::string> cases[] = {
        {"nul\0 \x1A lone\rCR caf\xC3\xA9\r\r\n\r\n"s, "nul\0 \x1A lone\rCR caf\xC3\xA9\r\r\n\r\n"s},
        {"  unix\n\n", "  unix\n\n"},
        {"mixed\r\nends\nno end", "mixed\r\nends\r\nno end\r\n"},
        {longLine + "\r\nlate CR\r\n", longLine + "\nlate CR\n"},
        {"", "\n"},
        // NULs, but not those of a wider form of Unicode.
        {"\0\0\0\0\n<\0p\0\n"s, "\0\0\0\0\n<\0p\0\n"s},
        {"<p\0\0\0>\n"s, "<p\0\0\0>\n"s},
        {"<p>a\0b</p>\r\n"s, "<p>a\0b</p>\r\n"s},
        {longLine + "\0x\n"s, longLine + "\0x\n"s},
    };
    for (const auto& [contents, saved] : cases) {
        TMarkedEditor editor;
        EXPECT_EQ(Open(editor, contents).status, TReadStatus::Complete);
        // Loading counts as no change, even where saving will write other line ends than the file
        // had.
        EXPECT_FALSE(editor.Document().IsDirty());
        SaveFile(editor, "out.htm");
        EXPECT_EQ(ReadWholeFile("out.htm"), saved);
    }
}

TEST(DocumentFile, StopsAtTheLineLimitAndKnowsWhetherAnythingIsLeft)
{
    // The file holds this many line ends and nothing else. TooBig already starts one line short of
    // LineLimit, though such a file is still read to its end; only with LineLimit + 1 lines is one
    // left unread, and the count stays at LineLimit.
    const std::tuple<int, TReadStatus, bool> cases[] = {{LineLimit - 2, TReadStatus::Complete, false},
                                                        {LineLimit - 1, TReadStatus::TooBig, false},
                                                        {LineLimit, TReadStatus::TooBig, false},
                                                        {LineLimit + 1, TReadStatus::TooBig, true}};
    for (const auto& [lines, status, leftUnread] : cases) {
        TMarkedEditor editor;
        const TReadResult result = Open(editor, std::string(lines, '\n'));
        EXPECT_EQ(result.status, status) << lines;
        EXPECT_EQ(result.leftUnread, leftUnread) << lines;
        EXPECT_EQ(editor.Lines().Count(), std::min(lines, LineLimit));
    }
}

TEST(DocumentFile, ReadsNoMoreOfAFileTooBigThanItNeedsToKnowThat)
{
    // Sparse files: NULs, but for what stands at the offsets given.
    const auto writeSparse = [](std::uintmax_t size,
                                const std::vector<std::pair<std::uintmax_t, char>>& bytes) {
        // Writing the three bytes first drops what the previous case left in the file, so that
        // everything resize_file adds behind them reads as NULs.
        WriteWholeFile("in.htm", "<p>");
        std::filesystem::resize_file("in.htm", size);
        // Opening for both reading and writing keeps the contents; std::ios::out alone would cut
        // the file to nothing and lose its size.
        std::fstream file("in.htm", std::ios::in | std::ios::out | std::ios::binary);
        for (const auto& [offset, byte] : bytes)
            file.seekp(static_cast<std::streamoff>(offset)).put(byte);
    };
    const auto bytesRead = [] {
        // rchar counts the bytes that the process has got from read calls, from the page cache as
        // well, so the difference between two readings shows how much a load has read.
        std::ifstream io("/proc/self/io");
        std::string name;
        std::uintmax_t count = 0;
        while (io >> name >> count && name != "rchar:") {
        }
        return count;
    };
    constexpr std::uintmax_t oneGigabyte = std::uintmax_t{1} << 30;
    // The expected lengths follow from the offsets. With line ends at ByteLimit / 2 and ByteLimit,
    // the first line is ByteLimit / 2 long and the second ends one byte too far, so one line is
    // loaded. A file of ByteLimit + 1 NULs has no whole line within the limit, so nothing is
    // taken.
    const struct {
        std::uintmax_t size;
        std::vector<std::pair<std::uintmax_t, char>> bytes;
        TReadStatus status;
        std::vector<std::uintmax_t> lengths; // nothing when the document is left alone
    } cases[] = {
        {ByteLimit, {}, TReadStatus::Complete, {ByteLimit}},
        {ByteLimit + 1, {}, TReadStatus::TooBig, {}},
        {oneGigabyte, {}, TReadStatus::TooBig, {}},
        // Whole lines are kept up to the limit, and the one that goes beyond it is left out.
        {oneGigabyte, {{ByteLimit / 2, '\n'}, {ByteLimit, '\n'}}, TReadStatus::TooBig, {ByteLimit / 2}},
        {ByteLimit, {{ByteLimit - 1, '\n'}}, TReadStatus::Complete, {ByteLimit - 1}},
    };
    for (const auto& [size, bytes, status, lengths] : cases) {
        SCOPED_TRACE(testing::Message()
                     << size << " bytes, lines ending at " << testing::PrintToString(bytes));
        writeSparse(size, bytes);
        const auto readBefore = bytesRead();
        // Begins with text of its own, so that a document left alone can be told from one that was
        // emptied.
        TMarkedEditor editor("mi|ne");
        TReadResult result;
        {
            // Room for two lines as long as the limit, and one of them growing.
            const TMemoryLimit limit(3 * ByteLimit);
            result = LoadFile(editor, "in.htm", Ignore);
        }
        // The spare megabyte leaves room for other reads, such as that of /proc/self/io itself. A
        // file of one gigabyte has to stay under the same bound as one just over the limit.
        EXPECT_LT(bytesRead() - readBefore, ByteLimit + (1 << 20));
        EXPECT_EQ(result.status, status);
        EXPECT_EQ(result.leftUnread, status == TReadStatus::TooBig);
        EXPECT_EQ(result.tookNothing, lengths.empty());
        std::vector<std::uintmax_t> loaded;
        for (int line = 0; line < editor.Lines().Count(); ++line)
            loaded.push_back(editor.Lines().Length(line));
        // The 4 is the length of "mine", the line that was there before.
        EXPECT_EQ(loaded, lengths.empty() ? std::vector<std::uintmax_t>{4} : lengths);

        TMarkedEditor other("x|\n");
        const TReadResult inserted = InsertFile(other, "in.htm", Ignore);
        EXPECT_EQ(inserted.status, status);
        if (lengths.empty()) {
            EXPECT_EQ(other.Marked(), "x|\n");
            EXPECT_FALSE(other.Undo());
        } else {
            EXPECT_EQ(other.Lines().Length(1), lengths.front());
        }
    }
}

TEST(DocumentFile, ReportsProgressAndOnOpeningTheWholeCount)
{
    // Opening reports 0, then each hundred lines, then the total unless it has just been reported:
    // 250 lines give 0, 100, 200, 250, but 200 lines end with a single 200. A last line without a
    // line end counts too, so 99 line ends and "last" make 100.
    const std::pair<std::string, std::vector<int>> opened[] = {
        {std::string(250, '\n'), {0, 100, 200, 250}},
        {std::string(200, '\n'), {0, 100, 200}},
        {std::string(99, '\n') + "last", {0, 100}},
        {"", {0}},
    };
    for (const auto& [contents, reports] : opened) {
        std::vector<int> counts;
        TMarkedEditor editor;
        Open(editor, contents, [&](int count) { counts.push_back(count); });
        EXPECT_EQ(counts, reports) << contents.size();
    }

    std::vector<int> counts;
    TMarkedEditor editor;
    Open(editor, std::string(LineLimit + 1, '\n'), [&](int count) { counts.push_back(count); });
    EXPECT_EQ(counts.back(), LineLimit);
    counts.clear();
    // Opened only to put 250 lines into in.htm; its progress is ignored, so counts holds nothing
    // but the insertion's reports. Those come in steps of 50 and have no 0 in front.
    Open(editor, std::string(250, '\n'));
    InsertFile(editor, "in.htm", [&](int count) { counts.push_back(count); });
    EXPECT_THAT(counts, ElementsAre(50, 100, 150, 200, 250));
}

TEST(DocumentFile, WrapsOnLoadingAllButAnUnendedLastLine)
{
    TMarkedEditor editor;
    editor.wrap = {.isOn = true, .column = 8};
    Open(editor, "one two three\nfour five six");
    // The first line has 13 characters and is broken after the blank that ends at column 8. The
    // last one is as long, but has no line end and stays whole. The breaks are changes to the
    // text, hence the dirty document.
    EXPECT_EQ(editor.Text(), "one two \nthree\nfour five six");
    EXPECT_TRUE(editor.Document().IsDirty());

    // A byte order mark takes no column: a first line of just eight characters stays whole.
    for (const std::string mark : {"", "\xEF\xBB\xBF"}) {
        TMarkedEditor marked;
        marked.wrap = {.isOn = true, .column = 8};
        Open(marked, mark + "<p>one é\n<p>one éx\n");
        EXPECT_EQ(marked.Text(), "<p>one é\n<p>one \néx") << mark.size();
        // The mark is still part of the stored line though Text() does not show it, so At(0, 0),
        // where Text() starts, has to lie behind it.
        EXPECT_EQ(marked.Lines()[0], mark + "<p>one é");
    }
}

TEST(DocumentFile, InsertsWholeLinesAfterTheCaretsAsOneStep)
{
    const std::string longLine(600, 'x');
    WriteWholeFile("in.htm", longLine + "\r\nb\r\n");
    TMarkedEditor editor("o|ne\ntwo");
    editor.wrap = {.isOn = true, .column = 8};
    InsertFile(editor, "in.htm", Ignore);
    // The caret's line is not split: the file goes in below it, and the caret stays where it was.
    // The line end that closes "b" accounts for the empty line in front of "two". A single Undo
    // must then take out all of it.
    EXPECT_EQ(editor.Marked(), "o|ne\n" + longLine + "\nb\n\ntwo");
    editor.Undo();
    EXPECT_EQ(editor.Text(), "one\ntwo");

    // A file that cannot be read inserts nothing, not even an empty line.
    EXPECT_EQ(InsertFile(editor, "missing.htm", Ignore).status, TReadStatus::Failed);
    EXPECT_EQ(editor.Text(), "one\ntwo");
}

TEST(DocumentFile, ChoosesTheCodePageFromTheBytes)
{
    constexpr auto utf8 = TCodePage::Utf8;
    constexpr auto windows = TCodePage::Windows1252;
    const std::string farOn = std::string(1100, ' ') + "charset=utf-8";
    // A declaration goes before the bytes: with utf-8 declared, a lone E9 still gives UTF-8, and
    // with iso-8859-1 declared, a valid C3 A9 still gives Windows-1252. A charset in a content
    // attribute counts only beside HTTP-EQUIV. Without a declaration or a mark, the bytes must be
    // valid UTF-8 throughout and go beyond ASCII; one stray byte, an overlong form or a surrogate
    // makes the page Windows-1252.
    const std::pair<std::string, TCodePage> cases[] = {
        {"caf\xC3\xA9\n", utf8},
        {"plain ASCII\n", windows},
        {"caf\xE9\n", windows},
        {"caf\xC3\xA9 and caf\xE9\n", windows},
        {"<META HTTP-EQUIV=Content-Type CONTENT=\"text/html; CHARSET=UTF-8\">\ncaf\xE9", utf8},
        {"<meta content=\"text/html; charset=utf-8\">\ncaf\xE9", windows},
        {"\xEF\xBB\xBF"
         "caf\xE9",
         utf8},
        {"<!-- " + std::string(1100, '-') + " --><meta charset=utf8>caf\xE9", utf8},
        {"<meta charset=iso-8859-1>caf\xC3\xA9", windows},
        {"<meta charset = 'utf-8'>", utf8},
        {"<meta charset=utf-8>", utf8},
        {"<meta charset=iso-8859-1>", windows},
        {"<meta charset=\"utf-7\">caf\xC3\xA9", utf8},
        {"<meta charset=none>caf\xE9", windows},
        {farOn, windows},
        {"overlong \xC0\xAF and surrogate \xED\xA0\x80", windows},
        {"", windows},
    };
    for (const auto& [contents, codePage] : cases) {
        TMarkedEditor editor;
        Open(editor, contents);
        EXPECT_EQ(editor.Document().CodePage(), codePage) << contents;
        // Saving must give back even bytes that are invalid in the chosen code page, such as the
        // lone E9 in a page declared as UTF-8.
        SaveFile(editor, "out.htm");
        const std::string withLineEnd = contents.ends_with('\n') ? contents : contents + "\n";
        EXPECT_EQ(ReadWholeFile("out.htm"), withLineEnd) << "no byte changes";
    }
}

TEST(DocumentFile, RefusesUtf16AndUtf32AndLeavesTheDocumentAlone)
{
    // The little-endian UTF-32 mark FF FE 00 00 starts with the UTF-16 mark FF FE, so the longer
    // one has to win, or the third case would be reported as UTF-16.
    const std::pair<std::string, std::string_view> cases[] = {
        {"\xFF\xFE<\0p\0>\0\r\0\n\0"s, "UTF-16"},
        {"\xFE\xFF\0<\0p\0>\0\r\0\n"s, "UTF-16"},
        {"\xFF\xFE\0\0<\0\0\0"s, "UTF-32"},
        {"\0\0\xFE\xFF\0\0\0<"s, "UTF-32"},
        // Without a mark, the NULs of the first line show the form.
        {"<\0p\0>\0\xE9\0\r\0\n\0<\x04"s, "UTF-16"},
        {"\0<\0p\0\n\x04<"s, "UTF-16"},
        {"\r\0\n\0<\0p\0"s, "UTF-16"},
        {"<\0\0\0p\0\0\0\n\0\0\0"s, "UTF-32"},
        {"\0\0\0<\0\0\0p"s, "UTF-32"},
    };
    for (const auto& [contents, form] : cases) {
        TMarkedEditor editor;
        const TReadResult opened = Open(editor, contents);
        EXPECT_EQ(opened.status, TReadStatus::Refused);
        EXPECT_EQ(opened.unicodeForm, form);
        EXPECT_EQ(editor.Text(), "");

        // An insertion has to refuse the same bytes without leaving a trace: no text, no dirty
        // flag and no step for Undo.
        TMarkedEditor other("x|\n");
        EXPECT_EQ(InsertFile(other, "in.htm", Ignore).status, TReadStatus::Refused);
        EXPECT_EQ(other.Marked(), "x|\n");
        EXPECT_FALSE(other.Document().IsDirty());
        EXPECT_FALSE(other.Undo());
    }
}

// Without a mark, whatever the characters of the first line: markup around them or not, a line end or none.
// (Only a line without NULs, such as one of CJK without a line end, shows nothing.)
TEST(DocumentFile, RefusesUtf16AndUtf32WithoutAMarkInEveryScript)
{
    for (const std::string& characters : LinesOfEachScript()) {
        // Three shapes of page: markup with \r\n, bare characters with \n, and no line end at all.
        // In the last, the ASCII letters of the tags supply the NULs, one for each letter in
        // UTF-16 and three in UTF-32.
        for (const std::string& page :
             {"<h1>" + characters + "</h1>\r\n<p>x\r\n", characters + "\n" + characters + "\n",
              "<p>" + characters + "<br>" + characters}) {
            for (const size_t width : {2, 4}) {
                for (const bool bigEndian : {false, true}) {
                    const std::string contents = InUnicodeForm(page, width, bigEndian);
                    SCOPED_TRACE(page + (bigEndian ? " big-endian " : " little-endian ") +
                                 std::to_string(width));
                    TMarkedEditor editor;
                    const TReadResult opened = Open(editor, contents);
                    EXPECT_EQ(opened.status, TReadStatus::Refused);
                    EXPECT_EQ(opened.unicodeForm, width == 2 ? "UTF-16" : "UTF-32");
                    TMarkedEditor other("x|\n");
                    EXPECT_EQ(InsertFile(other, "in.htm", Ignore).status, TReadStatus::Refused);
                    EXPECT_EQ(other.Marked(), "x|\n");
                }
            }
        }
    }
}

TEST(DocumentFile, APageThatHasComeToDeclareUtf8IsSavedAsUtf8)
{
    // Typed or pasted in, as the edit window puts them: in the document's code page at that moment.
    const auto type = [](TEditor& editor, std::string_view text) {
        // PrepareFor may turn the document into UTF-8, so the code page is asked for only
        // afterwards. Text converted for the code page from before would put Windows-1252 bytes
        // into a UTF-8 page.
        editor.PrepareFor(text);
        editor.InsertText(ToCodePage(text, editor.Document().CodePage()));
    };
    struct TCase {
        std::string opened;
        std::vector<std::string> typed;
        std::string saved;
    };
    // The pieces are typed one after another from the start of the opened page, so they are saved
    // in front of it. A declaration inside a comment, or in a content attribute alone, does not
    // count, and é is saved as E9. Of two declarations the first decides: utf-8 typed in front of
    // iso-8859-1 makes the page UTF-8.
    const TCase cases[] = {
        {"", {"<meta charset=\"utf-8\">", "café €"}, "<meta charset=\"utf-8\">café €\n"},
        {"", {"<meta charset=utf8>Ж"}, "<meta charset=utf8>Ж\n"},
        {"",
         {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>", "Ж"},
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>Ж\n"},
        // The accents came first, so they are converted when the page is saved.
        {"caf\xE9 \x80\n", {"<meta charset=utf-8>"}, "<meta charset=utf-8>café €\n"},
        {"<!-- " + std::string(2000, '-') + " -->\n",
         {"<meta charset=utf-8>é"},
         "<meta charset=utf-8>é<!-- " + std::string(2000, '-') + " -->\n"},
        // The tag is closed in front of where the first edit found the start settled, on the same line.
        {"<p>" + std::string(2000, 'x') + "\n",
         {"<meta charset=utf-8", ">", "é"},
         "<meta charset=utf-8>é<p>" + std::string(2000, 'x') + "\n"},
        {"", {"<!-- <meta charset=\"utf-8\"> -->", "é"}, "<!-- <meta charset=\"utf-8\"> -->\xE9\n"},
        {"",
         {"<meta content=\"text/html; charset=utf-8\">", "é"},
         "<meta content=\"text/html; charset=utf-8\">\xE9\n"},
        {"<meta charset=iso-8859-1>\n", {"<p>é"}, "<p>\xE9<meta charset=iso-8859-1>\n"},
        {"<meta charset=iso-8859-1>\n",
         {"<meta charset=utf-8>é"},
         "<meta charset=utf-8>é<meta charset=iso-8859-1>\n"},
    };
    for (const auto& [opened, typed, saved] : cases) {
        TMarkedEditor editor;
        Open(editor, opened);
        for (const std::string& text : typed)
            type(editor, text);
        SaveFile(editor, "out.htm");
        EXPECT_EQ(ReadWholeFile("out.htm"), saved) << typed.front();
    }
}

TEST(DocumentFile, AnInsertionConvertsFirstWhenThePageWillDeclareUtf8)
{
    const auto paste = [](TEditor& editor, std::string_view text) {
        editor.PrepareFor(text);
        editor.InsertText(ToCodePage(text, editor.Document().CodePage()));
    };
    // In place of the declaration that counted, the characters go in as they are.
    TMarkedEditor replaced;
    Open(replaced, "<meta charset=iso-8859-1>caf\xE9\n");
    // Column 25 is the end of the tag, 6 + 8 + 10 + 1 characters, so the paste replaces exactly
    // the declaration. The emoji then goes in as itself and the old E9 is saved as a UTF-8 é.
    replaced.Select({replaced.Document().At(0, 0), replaced.Document().At(0, 25)},
                    replaced.Document().At(0, 25));
    paste(replaced, "<meta charset=utf-8>😀");
    SaveFile(replaced, "out.htm");
    EXPECT_EQ(ReadWholeFile("out.htm"), "<meta charset=utf-8>😀café\n");

    // Where it does not count, nothing is converted, from the clipboard or from a file.
    const std::string page = "<p>caf\xE9\n" + std::string(2000, 'x') + "\n";
    // The text of the page has begun with <p>, and its end lies beyond the first 1,024 bytes, so a
    // declaration added there is too late to count.
    TMarkedEditor pasted;
    Open(pasted, page);
    pasted.SetCaret(pasted.Document().End());
    paste(pasted, "<meta charset=utf-8>😀");
    EXPECT_EQ(pasted.Document().CodePage(), TCodePage::Windows1252);
    // Windows-1252 has no such emoji, so it becomes the numeric reference for U+1F600, which is
    // 128512.
    EXPECT_EQ(pasted.Text(), "<p>caf\xE9\n" + std::string(2000, 'x') + "<meta charset=utf-8>&#128512;");

    WriteWholeFile("part.htm", "<meta charset=utf-8>\xC3\xA9");
    TMarkedEditor inserted;
    Open(inserted, page);
    // The final \n closes the last line and starts no further one, so End() is right behind the
    // last x. The paste above therefore continues that line, while a file starts on a new one.
    inserted.SetCaret(inserted.Document().End());
    InsertFile(inserted, "part.htm", Ignore);
    EXPECT_EQ(inserted.Document().CodePage(), TCodePage::Windows1252);
    EXPECT_EQ(inserted.Text(), page + "<meta charset=utf-8>\xE9");

    // A file goes in after the caret's line, which here opens a comment: it is there that it counts or not.
    TMarkedEditor commented;
    Open(commented, "caf\xE9 <!--\n");
    // Column 0 is in front of the <!--. Judged from the caret itself, the declaration would count
    // and the page would be converted.
    commented.SetCaret(commented.Document().At(0, 0));
    InsertFile(commented, "part.htm", Ignore);
    EXPECT_EQ(commented.Document().CodePage(), TCodePage::Windows1252);
    EXPECT_EQ(commented.Text(), "caf\xE9 <!--\n<meta charset=utf-8>\xE9");
}

TEST(DocumentFile, TheConversionKeepsTheCaretAndLetsUndoGiveBackExactBytes)
{
    TMarkedEditor editor;
    Open(editor, "caf\xE9 \x80 x\n");
    // InsertText without PrepareFor leaves E9 and 80 as they are, so the page declares UTF-8 but
    // still waits for its conversion.
    editor.InsertText("<meta charset=utf-8>");
    EXPECT_TRUE(editor.Document().IsDueForUtf8());
    // The tag takes 20 columns and "caf\xE9 \x80" six more, so 26 is just after the euro sign. In
    // UTF-8 é takes two bytes and € three, which makes the same place column 29; a caret kept at
    // 26 would be in the wrong spot.
    editor.SetCaret(editor.Document().At(0, 26));
    editor.ConvertToUtf8();
    EXPECT_EQ(editor.Document().CodePage(), TCodePage::Utf8);
    editor.InsertText("\xC3\xBC");
    EXPECT_EQ(editor.Text(), "<meta charset=utf-8>café €ü x") << "the caret stays after €";
    EXPECT_TRUE(editor.Undo());
    EXPECT_TRUE(editor.Undo()) << "the declaration, and the conversion with it";
    EXPECT_EQ(editor.Text(), "caf\xE9 \x80 x");
    EXPECT_EQ(editor.Document().CodePage(), TCodePage::Windows1252);
    EXPECT_FALSE(editor.Document().IsDueForUtf8());

    // A declaration counts in the head, however far down, and not in the body.
    TMarkedEditor page;
    Open(page, "<head>\n<!-- " + std::string(1100, '-') + " -->\n<link rel=x>\n</head>\n<body>\n");
    page.InsertText("<html>");
    page.SetCaret(page.Document().At(4, 6));
    page.InsertText("<meta charset=utf-8>");
    EXPECT_EQ(page.Document().CodePage(), TCodePage::Windows1252);
    page.SetCaret(page.Document().At(2, 0));
    page.InsertText("<meta charset=utf-8>");
    EXPECT_EQ(page.Document().CodePage(), TCodePage::Utf8);

    // Within the first 1,024 bytes it counts even after the body has begun.
    TMarkedEditor text;
    Open(text, "<p>\n" + std::string(1100, 'x') + "\n");
    text.InsertText("z");
    // "z<p>" and its line end are 5 bytes, so this is byte 505 of the page.
    text.SetCaret(text.Document().At(1, 500));
    text.InsertText("<meta charset=utf-8>");
    EXPECT_EQ(text.Document().CodePage(), TCodePage::Utf8);

    // Where nothing needs converting the page is UTF-8 at once, and Undo still gives back every byte.
    TMarkedEditor fresh;
    fresh.InsertText("<meta charset=utf-8>");
    EXPECT_EQ(fresh.Document().CodePage(), TCodePage::Utf8);
    fresh.InsertText("\xC3\xA9");
    EXPECT_TRUE(fresh.Undo());
    EXPECT_TRUE(fresh.Undo());
    EXPECT_EQ(fresh.Text(), "");

    // A byte beyond ASCII that only the history holds is converted too, so Undo gives it back as it was.
    TMarkedEditor erased;
    Open(erased, "caf\xE9");
    erased.SetCaret(erased.Document().End());
    EXPECT_TRUE(erased.Backspace());
    erased.SetCaret(erased.Document().At(0, 0));
    erased.InsertText("<meta charset=utf-8>");
    // The text is plain ASCII by now, but the history still holds the erased E9, so the page does
    // not become UTF-8 at once as the fresh one did.
    EXPECT_EQ(erased.Document().CodePage(), TCodePage::Windows1252);
    erased.ConvertToUtf8();
    EXPECT_TRUE(erased.Undo());
    EXPECT_TRUE(erased.Undo());
    EXPECT_EQ(erased.Text(), "caf\xE9");
    EXPECT_EQ(erased.Document().CodePage(), TCodePage::Windows1252);
}

TEST(DocumentFile, InsertsAFileInTheDocumentsCodePage)
{
    // The file's contents, the document's code page, and the text that must arrive. What
    // Windows-1252 lacks becomes a reference, as Ж, U+0416, becomes &#1046;. Unlike on opening, a
    // false utf-8 declaration does not decide how the bytes are read: the E9 is taken as é and
    // arrives as C3 A9.
    const std::tuple<std::string, TCodePage, std::string> cases[] = {
        {"caf\xE9", TCodePage::Utf8, "caf\xC3\xA9"},
        {"caf\xC3\xA9 \xE2\x82\xAC", TCodePage::Utf8, "caf\xC3\xA9 \xE2\x82\xAC"},
        // A page that calls itself UTF-8 but is not: its bytes are Windows-1252 ones.
        {"<meta charset=utf-8>caf\xE9", TCodePage::Utf8, "<meta charset=utf-8>caf\xC3\xA9"},
        {"caf\xC3\xA9 \xE2\x82\xAC \xD0\x96", TCodePage::Windows1252, "caf\xE9 \x80 &#1046;"},
        {"caf\xE9", TCodePage::Windows1252, "caf\xE9"},
        // A whole UTF-8 page into a page without a declaration of its own makes that page UTF-8.
        {"<meta charset=utf-8>\xD0\x96", TCodePage::Windows1252, "<meta charset=utf-8>\xD0\x96"},
    };
    for (const auto& [contents, codePage, inserted] : cases) {
        WriteWholeFile("in.htm", contents);
        TMarkedEditor editor("x\n", codePage);
        InsertFile(editor, "in.htm", Ignore);
        EXPECT_EQ(editor.Text(), "x\n" + inserted + "\n") << contents;
    }

    // A new document from a template is what the template is.
    for (const std::string& contents : {"caf\xC3\xA9 \xD0\x96"s, "caf\xE9"s}) {
        WriteWholeFile("in.htm", contents);
        // The new document is one empty line, hence the \n in front of the contents. Being empty
        // it takes over the file's code page, so Ж stays D0 96 and is not turned into a reference.
        TMarkedEditor editor;
        InsertFile(editor, "in.htm", Ignore);
        EXPECT_EQ(editor.Text(), "\n" + contents);
        EXPECT_EQ(editor.Document().CodePage(), CodePageOfFile(contents));
    }
}

TEST(DocumentFile, InsertsNoByteOrderMark)
{
    // The mark still tells that the file is UTF-8, but is dropped on the way in, as it would
    // otherwise stand in the middle of the text.
    WriteWholeFile("in.htm", "\xEF\xBB\xBF<p>caf\xC3\xA9");
    for (const TCodePage codePage : {TCodePage::Utf8, TCodePage::Windows1252}) {
        TMarkedEditor editor("x\n", codePage);
        InsertFile(editor, "in.htm", Ignore);
        EXPECT_EQ(editor.Text(), "x\n<p>" + ToCodePage("caf\xC3\xA9", codePage) + "\n");
    }
    TMarkedEditor empty;
    InsertFile(empty, "in.htm", Ignore);
    EXPECT_EQ(empty.Text(), "\n<p>caf\xC3\xA9");
}

TEST(DocumentFile, ASaveShortOfMemoryNamesTheFileAndLeavesItWhole)
{
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "The address sanitizer lets no limit of memory hold.";
#endif
    // The accents are converted as the page is saved, which takes memory that is not there.
    TMarkedEditor editor;
    // 32 MB of é need 64 MB as UTF-8, far more than the 8 MB allowed below.
    Open(editor, std::string(32 << 20, '\xE9') + "\n");
    editor.InsertText("<meta charset=utf-8>");
    ASSERT_TRUE(editor.Document().IsDueForUtf8());
    WriteWholeFile("out.htm", "old");
    try {
        // Declared inside the try block, so it is destroyed before the handler runs, and the
        // checks there are made outside its scope.
        const TMemoryLimit limit(8 << 20);
        SaveFile(editor, "out.htm");
        ADD_FAILURE() << "saved";
    } catch (const TFileError& error) {
        EXPECT_STREQ(error.what(),
                     "Unable to write to out.htm: there is not enough memory; the old file is left whole.");
    }
    EXPECT_EQ(ReadWholeFile("out.htm"), "old");
    // The failed save must not leave the document half converted: it is still as due as before.
    EXPECT_TRUE(editor.Document().IsDueForUtf8());
}

TEST(DocumentFile, ASaveNeedsNoSecondCopyOfTheDocument)
{
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "The address sanitizer lets no limit of memory hold.";
#endif
    // 60 MB, in lines as a page has them, saved beside the old file and, for a hard link, in place.
    const std::string line(3998, 'x');
    constexpr int lineCount = 15'000;
    WriteWholeFile("linked.htm", "old");
    // Both names belong to one file. Putting a new file in the place of linked.htm would leave
    // "old" under hard.htm, which the last check would notice.
    std::filesystem::create_hard_link("linked.htm", "hard.htm");
    for (const char* path : {"new.htm", "linked.htm"}) {
        TMarkedEditor editor;
        editor.Document().Load(TStrings(lineCount, line), TLineEnds::Dos, false);
        {
            const TMemoryLimit limit(20 << 20);
            SaveFile(editor, path);
        }
        std::string saved;
        for (int at = 0; at < lineCount; ++at)
            saved.append(line).append("\r\n");
        // Compared inside EXPECT_TRUE, because EXPECT_EQ would print both texts of 60 MB on a
        // failure.
        EXPECT_TRUE(ReadWholeFile(path) == saved) << path;
    }
    EXPECT_TRUE(ReadWholeFile("hard.htm") == ReadWholeFile("linked.htm"));
}
