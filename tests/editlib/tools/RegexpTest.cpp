/*
 * Compares the match found in a text with the one marked by braces. The braces are taken out
 * before the search and put back around what was found, so a missing, shifted or shorter match
 * shows as a difference between two strings. Other tests cover what Compile() refuses and a search
 * that must come to an end.
 */
#include "editlib/tools/Regexp.h"

#include <gtest/gtest.h>

// Among the rules fixed here: A? does not give back the A it took, while A* does; ^ and $ are
// plain characters inside an expression; a* finds nothing in an empty text, though ^$ does.
TEST(Regexp, MatchesByTheDialect)
{
    // The match stands in braces; a text without them does not match.
    const std::pair<std::string, std::string> cases[] = {
        {"^<H[1-6]>", "{<H2>}x"},
        {"^<H[1-6]>", " <H2>"},
        {"[0-9]+$", "a1b{234}"},
        {"<.*>", "a{<b>c<d>}e"},
        {"abc.", "abc"},
        {"^A?A", "A"},
        {"A*A", "{A}"},
        {"colou?r", "{color}"},
        {"a^b$c", "{a^b$c}"},
        {R"(\101\x42\s\T\^A\.\)", "{AB \t\1.\\}"},
        {"[z-a]+", "A{mz}"},
        {"[-a]+", "x{-a}"},
        {"[^a-c", "abc{d}"},
        {"[i]", "{\xE9}"},
        {"^[A-Z ]+$", "{A\xC1\xDA\xA0}"},
        {"^[A-Z ]+$", "\xC0"},
        {"item", "ITEM"},
        {"$", "ab{}"},
        {"^$", "{}"},
        {"a*", ""},
    };
    for (const auto& [expression, marked] : cases) {
        std::string text = marked;
        std::erase_if(text, [](char c) { return c == '{' || c == '}'; });
        if (const std::optional<TMatch> match = TRegexp::Compile(expression).value().Find(text))
            text.insert(match->column + match->length, "}").insert(match->column, "{");
        EXPECT_EQ(text, marked) << expression;
    }
}

TEST(Regexp, TakesUtf8CharactersWhole)
{
    // Column and length count bytes, so a match that cut a character would put a brace inside it.
    const std::pair<std::string, std::string> cases[] = {
        {"^.$", "{é}"},          {"caf.$", "{café}"}, {"é+", "caf{éé}"},    {"[а-я]+", "Ж{ил}"},
        {"[^a-z]", "ab{€}"},     {"[i]", "{é}"},      {"€?x", "{€x}"},      {".€", "{€€}"},
        {"^[日本]+$", "{日本}"}, {"\\é", "caf{é}"},   {"[\\é]+", "caf{é}"}, {"[\\é-ü]+", "c{éü}"},
    };
    for (const auto& [expression, marked] : cases) {
        std::string text = marked;
        std::erase_if(text, [](char c) { return c == '{' || c == '}'; });
        const std::optional<TRegexp> regexp = TRegexp::Compile(expression, TCodePage::Utf8);
        if (const std::optional<TMatch> match = regexp.value().Find(text))
            text.insert(match->column + match->length, "}").insert(match->column, "{");
        EXPECT_EQ(text, marked) << expression;
    }
}

TEST(Regexp, RefusesInvalidExpressions)
{
    for (const std::string expression : {"", "*a", "^+", "a**", "a+?", "[a][a][a][a][a][a][a][a]"})
        EXPECT_FALSE(TRegexp::Compile(expression)) << expression;
    EXPECT_TRUE(TRegexp::Compile(std::string(127, 'a')));
    EXPECT_FALSE(TRegexp::Compile(std::string(128, 'a')));
}

TEST(Regexp, NoExpressionHangs)
{
    std::string expression;
    // No b follows, so trying one by one the ways to share 50,000 letters among 40 stars would
    // practically never end.
    for (int i = 0; i < 40; ++i)
        expression += "a*";
    EXPECT_FALSE(TRegexp::Compile(expression + "b")->Find(std::string(50'000, 'a')));
}
