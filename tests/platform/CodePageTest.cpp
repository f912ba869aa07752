#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

TEST(CodePage, EveryByteSurvivesTheTripThroughUnicode)
{
    for (int code = 0; code < 256; ++code) {
        const char byte = static_cast<char>(code);
        EXPECT_EQ(EncodeCharacter(ByteToUnicode(byte)), std::string(1, byte)) << code;
    }
}

TEST(CodePage, EncodesTextForADocument)
{
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"café €5 “x”", "caf\xE9 \x80"
                        "5 \x93x\x94"},
        {"Жλ😀", "&#1046;&#955;&#128512;"},
        {"\xC2\x80", "&#128;"},
        {"not UTF-8: \xE9", "not UTF-8: \xE9"},
    };
    for (const auto& [text, bytes] : cases)
        EXPECT_EQ(EncodeDocumentText(text), bytes);
}

TEST(CodePage, ConvertsTextsOfTheProgramForEitherCodePage)
{
    const std::tuple<std::string_view, TCodePage, std::string_view> cases[] = {
        {"café €", TCodePage::Utf8, "café €"},
        {"caf\xE9 \x80", TCodePage::Utf8, "café €"},
        {"Жλ😀", TCodePage::Utf8, "Жλ😀"},
        {"café Ж", TCodePage::Windows1252, "caf\xE9 &#1046;"},
    };
    for (const auto& [text, codePage, bytes] : cases) {
        EXPECT_EQ(ToCodePage(text, codePage), bytes) << text;
        if (IsUtf8(text)) {
            EXPECT_EQ(FromCodePage(bytes, codePage), codePage == TCodePage::Utf8 ? text : "café &#1046;");
        }
    }
    EXPECT_EQ(FromCodePage("a\xE9\xC3", TCodePage::Utf8), "a\uFFFD\uFFFD");
}

TEST(CodePage, FindsWhereUtf8CharactersBegin)
{
    // A euro sign, then a lead byte without its continuation, then a stray continuation byte.
    const std::string_view text = "\xE2\x82\xAC\xE2x\xAC";
    const int lengths[] = {3, 0, 0, 1, 1, 1};
    const size_t starts[] = {0, 0, 0, 3, 4, 5};
    for (size_t at = 0; at < text.size(); ++at) {
        EXPECT_EQ(CharacterStart(text, at, TCodePage::Utf8), starts[at]) << at;
        if (starts[at] == at) {
            EXPECT_EQ(CharacterLength(text, at, TCodePage::Utf8), lengths[at]) << at;
        }
    }
    EXPECT_EQ(CharacterCount(text, TCodePage::Utf8), 4);
    EXPECT_EQ(CharacterCount(text, TCodePage::Windows1252), 6);
    EXPECT_EQ(PrefixLength(text, 2, TCodePage::Utf8), 4);
}
