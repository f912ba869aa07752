/*
 * Checks searching and replacing on marked texts, in which | is the caret and square brackets hold
 * the selection. Two tables run a single search or replacement per case; other tests chain steps
 * on one editor, since the start of a forward search depends on what put the caret there. A match
 * is selected with the caret at its front, so a repeated search has to step past it by itself.
 */
#include "editlib/text/Search.h"
#include "tests/editlib/MarkedText.h"

#include <gtest/gtest.h>

TEST(Search, FindsInBothDirections)
{
    constexpr bool down = true;
    constexpr bool up = false;
    const std::string far(5000, '.');
    const std::string longText(75, 'w');
    // The flags after the text ask for the same case and for whole words. Without the first, Ab
    // finds aB, but \xC9 still passes over \xE9. The two long words agree in 75 characters and
    // differ in the last.
    const std::tuple<std::string, TSearch, bool, std::string> cases[] = {
        {"|ab ab", {"ab"}, down, "[|ab] ab"},
        {"a|b ab", {"ab"}, down, "ab [|ab]"},
        {"|.\nx aB", {"Ab"}, down, ".\nx [|aB]"},
        {"[.]\nx aB", {"Ab", true}, down, ".|\nx aB"},
        {"|.\xE9 \xC9", {"\xC9"}, down, ".\xE9 [|\xC9]"},
        {"|.cats aaa cat", {"cat", false, true}, down, ".cats aaa [|cat]"},
        {"|." + far + "x", {"x"}, down, "." + far + "[|x]"},
        {"|." + longText + "1 " + longText + "2",
         {longText + "2"},
         down,
         "." + longText + "1 [|" + longText + "2]"},
        {"|abc", {""}, down, "|abc"},
        {"ab ab a|b", {"ab"}, up, "ab [|ab] ab"},
        {"ab ab\nabc\n|x", {"AB", false, true}, up, "ab [|ab]\nabc\nx"},
    };
    for (const auto& [before, search, downward, after] : cases) {
        TMarkedEditor editor(before);
        SearchText(editor, search, downward);
        EXPECT_EQ(editor.Marked(), after);
    }
}

TEST(Search, ReplacesAll)
{
    // The caret ends one character before the end of the last replacement, or at the start of the
    // text if nothing was found. Replaced text is not searched again: aabb becomes ab and stays
    // so.
    const std::tuple<std::string, TSearch, std::string, std::string> cases[] = {
        {"aaab\na", {"a"}, "", "b|\n"},
        {"a-a", {"a"}, "aa", "aa-a|a"},
        {"aabb", {"ab"}, "", "|ab"},
        {"cat cats Cat", {"cat", false, true}, "dog", "dog cats do|g"},
        {"-- -", {"-", false, true}, "x", "x- |x"},
        {"1,2,3\n,", {","}, ",\n ", "1,\n 2,\n 3\n,\n| "},
        {"no|ne", {"x"}, "y", "|none"},
    };
    for (const auto& [before, search, replacement, after] : cases) {
        TMarkedEditor editor(before);
        // Most results are longer than 2 characters, which shows that replacing does not wrap.
        editor.wrap = {.isOn = true, .column = 2};
        ReplaceAll(editor, search, replacement);
        EXPECT_EQ(editor.Marked(), after);
    }
}

TEST(Search, EachReplacementIsOneUndoStep)
{
    TMarkedEditor editor("a,b,c,d");
    EXPECT_EQ(ReplaceAll(editor, {","}, "\n+"), 3);
    for (const char* expected : {"a\n+b\n+c|,d", "a\n+b|,c,d", "a|,b,c,d"}) {
        editor.Undo();
        EXPECT_EQ(editor.Marked(), expected);
    }
}

TEST(Search, AForwardSearchStartsAtTheCaretUnlessASearchPutItThere)
{
    using TStep = std::function<void(TMarkedEditor&)>;
    const TStep find = [](TMarkedEditor& editor) { SearchText(editor, {"ab"}, true); };
    const TStep findUp = [](TMarkedEditor& editor) { SearchText(editor, {"ab"}, false); };
    const TStep replace = [](TMarkedEditor& editor) { ReplaceSelection(editor, ""); };
    const TStep replaceAll = [](TMarkedEditor& editor) { ReplaceAll(editor, {"ab"}, "ab"); };
    const TStep click = [](TMarkedEditor& editor) { editor.SetCaret(editor.Caret()); };
    // With four searches the third finds nothing and leaves the caret in front of the last match,
    // which the fourth must not take again. Setting the caret, even to where it stands, makes the
    // next search start right there.
    const std::tuple<std::string, std::vector<TStep>, std::string> cases[] = {
        {"|<!DOCTYPE",
         {[](TMarkedEditor& editor) { SearchText(editor, {"<!DOCTYPE"}, true); }},
         "[|<!DOCTYPE]"},
        {"|ab ab", {find, find}, "ab [|ab]"},
        {"|ab ab", {find, find, find, find}, "ab |ab"},
        {"|ab ab", {find, click, find}, "[|ab] ab"},
        {"ab a|b", {findUp, find}, "ab [|ab]"},
        {"[ab]abc", {replace, find}, "[|ab]c"},
        {"|abab", {replaceAll, find}, "aba|b"},
    };
    for (const auto& [before, steps, after] : cases) {
        TMarkedEditor editor(before);
        for (const TStep& step : steps)
            step(editor);
        EXPECT_EQ(editor.Marked(), after) << before << " after " << steps.size() << " steps";
    }
}

TEST(Search, TheSearchAfterAReplacementStartsRightBehindIt)
{
    TMarkedEditor editor("long [a]aa");
    editor.wrap = {.isOn = true, .column = 2};
    ReplaceSelection(editor, "aa");
    SearchText(editor, {"a"}, true);
    EXPECT_EQ(editor.Marked(), "long aa[|a]a");
}
