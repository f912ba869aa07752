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
