/*
 * Covers how the converter treats its files rather than its markup: replacing the output, crossing
 * block borders, bounded memory, and failures to read or write. Failed conversions must leave
 * existing files as they were.
 */
#include "tests/rtfconv/Convert.h"
#include "tests/support/Limits.h"

using enum TRtfResult;

TEST(RtfFiles, TheOutputReplacesTheOldFileAndHasCrLfLineEnds)
{
    WriteWholeFile("in", R"({\rtf1{\fonttbl{\f0 Times;}}{\info{\title T}{\author A}}\pard\plain Text\par})");
    WriteWholeFile("out", std::string(1000, 'o'));
    EXPECT_EQ(ConvertFile("in", "out"), Converted);
    EXPECT_EQ(
        ReadWholeFile("out"),
        "\r\n<HTML>\r\n<HEAD>\r\n<TITLE>T</TITLE>\r\n</HEAD>\r\n<BODY>\r\nText<P>\r\n</BODY>\r\n</HTML>");
}

TEST(RtfFiles, NothingIsLostBetweenBlocks)
{
    // With an odd length, the ends of the blocks fall on every byte of the piece in turn.
    const std::string piece = R"(\li-1 \'e9\par )";
    ASSERT_EQ(piece.size() % 2, 1U);
    std::string rtf;
    std::string html;
    for (int count = 0; count < 140'000; ++count) {
        rtf += piece;
        html += "&#233;<P>\n";
    }
    // The input is 140000 pieces of 15 bytes, or 2100000 in all, too long to print on a failure.
    EXPECT_TRUE(Convert(rtf).html == html);
}

TEST(RtfFiles, MemoryStaysWithinTwiceTheLongestCellOrItem)
{
    constexpr size_t size = 32 << 20;
    const std::string text(size, 'a');
    const struct {
        std::string rtf;
        size_t room;
    } cases[] = {
        {"\\trowd " + text + "\\cell\\row", 2 * size},
        {"\\pn\\pnlvlblt " + text + "\\par\\pard", 2 * size},
        // Neither grows with an ordinary file.
        {"\\b\\qc " + text + "\\par", 8 << 20},
    };
    for (const auto& row : cases) {
        // Written before the limit applies, which the inner block confines to the conversion.
        WriteWholeFile("in", row.rtf);
        {
            const TMemoryLimit limit(row.room);
            EXPECT_EQ(ConvertFile("in", "out"), Converted) << row.rtf.substr(0, 20);
        }
        EXPECT_GT(std::filesystem::file_size("out"), size);
    }
}

TEST(RtfFiles, AnUnreadableInputLeavesTheOutputAlone)
{
    WriteWholeFile("out", "old");
    // The last of these opens, and then fails to be read.
    for (const char* input : {"missing", ".", "/proc/self/mem"})
        EXPECT_EQ(ConvertFile(input, "out"), CannotRead) << input;
    EXPECT_EQ(ReadWholeFile("out"), "old");
}

TEST(RtfFiles, AnOutputThatIsTheInputOrCannotBeMadeIsRefused)
{
    WriteWholeFile("in", "{a}");
    std::filesystem::create_symlink("in", "soft");
    std::filesystem::create_hard_link("in", "hard");
    // The links have other names than the input, so comparing paths as text would not be enough to
    // refuse them.
    for (const char* output : {"in", "soft", "hard", "missing/out", "."})
        EXPECT_EQ(ConvertFile("in", output), CannotWrite) << output;
    EXPECT_EQ(ReadWholeFile("in"), "{a}");
}

TEST(RtfFiles, AFullDiskIsReported)
{
    // Both outputs exceed the room of 100 bytes, one by little and one by far, so that a failure
    // is noticed early or late in the writing. No partial output may stay.
    for (const size_t size : {200, 200'000}) {
        WriteWholeFile("in", std::string(size, 'a'));
        const TFullDisk disk(100);
        EXPECT_EQ(ConvertFile("in", "out"), CannotWrite) << size;
        EXPECT_FALSE(FileExists("out"));
    }
}
