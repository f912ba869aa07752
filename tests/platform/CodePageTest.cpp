/*
 * Checks, mostly from tables of cases, how text moves between Windows-1252, Unicode and UTF-8, and
 * which code page an HTML page declares. The tests share no state. They go from single bytes,
 * through encoding and converting whole texts, to finding and decoding characters in UTF-8 that
 * may be damaged. The last one gives whole pages to the search for a declaration and also asks
 * whether its answer is final.
 */
#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <optional>

TEST(CodePage, EveryByteSurvivesTheTripThroughUnicode)
{
    // This takes in the five bytes that Windows-1252 leaves unassigned, so each of those too needs
    // a character of its own that leads back to it.
    for (int code = 0; code < 256; ++code) {
        const char byte = static_cast<char>(code);
        EXPECT_EQ(EncodeCharacter(ByteToUnicode(byte)), std::string(1, byte)) << code;
    }
}

TEST(CodePage, EncodesTextForADocument)
{
    // A character that has a byte becomes that byte, and another becomes a decimal reference: Ж is
    // U+0416, so &#1046;. U+0080 needs a reference as well, because byte 80 already means the euro
    // sign. Text that is not UTF-8 passes through unchanged.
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
    // The second text is not UTF-8, so its bytes are read as Windows-1252 and each is turned into
    // UTF-8.
    const std::tuple<std::string_view, TCodePage, std::string_view> cases[] = {
        {"café €", TCodePage::Utf8, "café €"},
        {"caf\xE9 \x80", TCodePage::Utf8, "café €"},
        {"Жλ😀", TCodePage::Utf8, "Жλ😀"},
        {"café Ж", TCodePage::Windows1252, "caf\xE9 &#1046;"},
    };
    for (const auto& [text, codePage, bytes] : cases) {
        EXPECT_EQ(ToCodePage(text, codePage), bytes) << text;
        // The way back is tried only for texts that began as UTF-8. A reference stays as written,
        // so Ж returns from Windows-1252 as &#1046; and not as a letter.
        if (IsUtf8(text)) {
            EXPECT_EQ(FromCodePage(bytes, codePage), codePage == TCodePage::Utf8 ? text : "café &#1046;");
        }
    }
    // E9 would lead three bytes, but C3 cannot continue it, so each broken byte gives one
    // replacement character.
    EXPECT_EQ(FromCodePage("a\xE9\xC3", TCodePage::Utf8), "a\uFFFD\uFFFD");
}

TEST(CodePage, FindsWhereUtf8CharactersBegin)
{
    // A euro sign, then a lead byte without its continuation, then a stray continuation byte.
    const std::string_view text = "\xE2\x82\xAC\xE2x\xAC";
    // The zeros stand at places inside the euro sign, where no character begins, and are not
    // compared.
    const int lengths[] = {3, 0, 0, 1, 1, 1};
    const size_t starts[] = {0, 0, 0, 3, 4, 5};
    for (size_t at = 0; at < text.size(); ++at) {
        EXPECT_EQ(CharacterStart(text, at, TCodePage::Utf8), starts[at]) << at;
        if (starts[at] == at) {
            EXPECT_EQ(CharacterLength(text, at, TCodePage::Utf8), lengths[at]) << at;
        }
    }
    // The four are the euro sign, the lone E2, x and the stray AC; a broken byte counts as one
    // character.
    EXPECT_EQ(CharacterCount(text, TCodePage::Utf8), 4);
    EXPECT_EQ(CharacterCount(text, TCodePage::Windows1252), 6);
    // Two characters take 3 + 1 bytes.
    EXPECT_EQ(PrefixLength(text, 2, TCodePage::Utf8), 4);
}

// Each lead byte of three, with the least and the most that may follow it, and what is not UTF-8 after it.
TEST(CodePage, DecodesEveryFormOfThreeBytesOrRefusesIt)
{
    // After E0 the second byte must be at least A0, or the form is too long for its value: E0 9F
    // BF would be 7FF, which fits in two bytes. After ED it must be at most 9F, as ED A0 80 would
    // be the surrogate D800.
    const std::pair<std::string_view, char32_t> cases[] = {
        {"\xE0\xA0\x80", 0x800},  {"\xE0\xB8\x81", 0xE01},  {"\xE0\xBF\xBF", 0xFFF},
        {"\xE1\x80\x80", 0x1000}, {"\xEC\xBF\xBF", 0xCFFF}, {"\xED\x80\x80", 0xD000},
        {"\xED\x9F\xBF", 0xD7FF}, {"\xEE\x80\x80", 0xE000}, {"\xEF\xBF\xBF", 0xFFFF},
        {"\xE0\x80\x80", 0xFFFD}, {"\xE0\x9F\xBF", 0xFFFD}, {"\xED\xA0\x80", 0xFFFD},
        {"\xED\xBF\xBF", 0xFFFD}, {"\xE1\x80x", 0xFFFD},    {"\xE1\xC0\x80", 0xFFFD},
    };
    for (const auto& [bytes, character] : cases) {
        const TDecoded decoded = DecodeCharacter(bytes, 0, TCodePage::Utf8);
        EXPECT_EQ(decoded.character, character) << bytes;
        // A refused form uses up one byte, so decoding can resume at the next. FFFD marks refusal
        // in this table, which therefore cannot hold EF BF BD, the valid three-byte form of that
        // character.
        EXPECT_EQ(decoded.length, character == 0xFFFD ? 1 : 3) << bytes;
    }
}

TEST(CodePage, ReadsWhatAPageDeclaresAsABrowserDoes)
{
    constexpr auto utf8 = TCodePage::Utf8;
    constexpr auto windows = TCodePage::Windows1252;
    const std::string licence = "<!-- " + std::string(2000, 'L') + " -->";
    // Long enough to push a declaration past the first 1024 bytes. The same meta inside a script
    // counts near the start of the page but not behind this gap, while one in an open head is
    // still found.
    const std::string farOn(2000, ' ');
    const std::pair<std::string, std::optional<TCodePage>> cases[] = {
        {"<meta charset=\"utf-8\">", utf8},
        {"<META CHARSET='UTF8'>", utf8},
        {"<meta charset=\" Unicode-1-1-UTF-8 \">", utf8},
        {"<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">", utf8},
        {"<meta content='text/html;charset=utf-8' http-equiv=content-type>", utf8},
        // Only the browsers' own reasons for taking UTF-16 at its word.
        {"<meta charset=utf-16>", utf8},
        {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<html>", utf8},
        {"\xEF\xBB\xBF<p>caf\xE9", utf8},
        {licence + "<meta charset=utf-8>", utf8},
        {"<head><title>a <b></title>" + farOn + "<meta charset=utf-8></head>", utf8},
        {"<meta charset=\"\"><meta charset=utf-8>", utf8},
        // A label that names no encoding declares nothing, and the next one is read.
        {"<meta charset=\"bogus\"><meta charset=\"utf-8\">", utf8},
        {"<meta http-equiv=content-type content='text/html; charset=none'><meta charset=utf-8>", utf8},
        {"<meta charset=utf-7>", std::nullopt},
        {"<meta charset=\"utf-8;\">", std::nullopt},
        {"<meta charset=\" x-user-defined\"><meta charset=utf-8>", windows},
        {"<meta charset=KOI8-R><meta charset=utf-8>", windows},
        {"<meta charset=iso-8859-1><meta charset=utf-8>", windows},
        {"<meta http-equiv=content-type content=\"text/html; charset=shift_jis\">", windows},
        {"<!-- <meta charset=\"utf-8\"> -->", std::nullopt},
        {"<!--><meta charset=utf-8>", utf8},
        {"<metacharset=utf-8>", std::nullopt},
        {"<meta content=\"text/html; charset=utf-8\">", std::nullopt},
        {"<p title=\"<meta charset=utf-8>\">", std::nullopt},
        {"<head><script>" + farOn + "'<meta charset=utf-8>'</script>", std::nullopt},
        {"<script>'<meta charset=utf-8>'</script>", utf8},
        {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>", std::nullopt},
        {"<body>" + farOn + "<meta charset=utf-8>", std::nullopt},
        {"Hello" + farOn + "<meta charset=utf-8>", std::nullopt},
        {"<meta charset=utf-8", std::nullopt},
        {"charset=utf-8", std::nullopt},
    };
    for (const auto& [page, codePage] : cases)
        EXPECT_EQ(DeclaredCodePage(page).codePage, codePage) << page;

    // A page that stops within its head may still declare something in what follows, so the answer
    // stays open; far into the body it is final.
    EXPECT_FALSE(DeclaredCodePage("<head><title>x</title>").isSettled) << "the head goes on";
    EXPECT_TRUE(DeclaredCodePage("<body>" + farOn).isSettled);
}
