#include "editlib/text/DocumentFile.h"
#include "platform/base/FileWriter.h"
#include "tests/editlib/MarkedText.h"

#include <gmock/gmock.h>

using namespace std::literals;
using testing::ElementsAre;

namespace {

void Ignore(int) {}

TReadResult Open(TEditor& editor, std::string_view contents, const TReadProgress& progress = Ignore)
{
    WriteWholeFile("in.htm", contents);
    return LoadFile(editor, "in.htm", progress);
}

} // namespace

TEST(DocumentFile, EveryByteButTheLineEndsSurvives)
{
    const std::string longLine(300'000, 'x');
    const std::pair<std::string, std::string> cases[] = {
        {"nul\0 \x1A lone\rCR caf\xC3\xA9\r\r\n\r\n"s, "nul\0 \x1A lone\rCR caf\xC3\xA9\r\r\n\r\n"s},
        {"  unix\n\n", "  unix\n\n"},
        {"mixed\r\nends\nno end", "mixed\r\nends\r\nno end\r\n"},
        {longLine + "\r\nlate CR\r\n", longLine + "\nlate CR\n"},
        {"", "\n"},
    };
    for (const auto& [contents, saved] : cases) {
        TMarkedEditor editor;
        EXPECT_EQ(Open(editor, contents).status, TReadStatus::Complete);
        EXPECT_FALSE(editor.Document().IsDirty());
        SaveFile(editor.Document(), "out.htm");
        EXPECT_EQ(ReadWholeFile("out.htm"), saved);
    }
}

TEST(DocumentFile, StopsAtTheLineLimitAndKnowsWhetherAnythingIsLeft)
{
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

TEST(DocumentFile, ReportsProgressAndOnOpeningTheWholeCount)
{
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
    Open(editor, std::string(250, '\n'));
    InsertFile(editor, "in.htm", [&](int count) { counts.push_back(count); });
    EXPECT_THAT(counts, ElementsAre(50, 100, 150, 200, 250));
}

TEST(DocumentFile, WrapsOnLoadingAllButAnUnendedLastLine)
{
    TMarkedEditor editor;
    editor.wrap = {.isOn = true, .column = 8};
    Open(editor, "one two three\nfour five six");
    EXPECT_EQ(editor.Text(), "one two \nthree\nfour five six");
    EXPECT_TRUE(editor.Document().IsDirty());
}

TEST(DocumentFile, InsertsWholeLinesAfterTheCaretsAsOneStep)
{
    const std::string longLine(600, 'x');
    WriteWholeFile("in.htm", longLine + "\r\nb\r\n");
    TMarkedEditor editor("o|ne\ntwo");
    editor.wrap = {.isOn = true, .column = 8};
    InsertFile(editor, "in.htm", Ignore);
    EXPECT_EQ(editor.Marked(), "o|ne\n" + longLine + "\nb\n\ntwo");
    editor.Undo();
    EXPECT_EQ(editor.Text(), "one\ntwo");

    EXPECT_EQ(InsertFile(editor, "missing.htm", Ignore).status, TReadStatus::Failed);
    EXPECT_EQ(editor.Text(), "one\n\ntwo");
}
