#include "platform/base/FileWriter.h"
#include "tests/support/Limits.h"

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;

TEST(FileWriter, KeepsLinksAndPermissions)
{
    WriteWholeFile("page", "old");
    fs::permissions("page", fs::perms(0751));
    fs::create_symlink("page", "soft");
    WriteWholeFile("soft", "through the link");
    EXPECT_TRUE(fs::is_symlink("soft"));
    EXPECT_EQ(ReadWholeFile("page"), "through the link");
    EXPECT_EQ(fs::status("page").permissions(), fs::perms(0751));

    fs::create_hard_link("page", "hard");
    WriteWholeFile("page", "short");
    EXPECT_EQ(ReadWholeFile("hard"), "short");
}

TEST(FileWriter, AFullDiskLeavesTheOldFileWholeAndNothingElseBehind)
{
    for (const size_t oldSize : {50, 150, 300}) {
        const std::string old(oldSize, 'o');
        for (const bool inPlace : {false, true}) {
            fs::remove("hard");
            WriteWholeFile("page", old);
            if (inPlace)
                fs::create_hard_link("page", "hard");
            {
                const TFullDisk disk(100);
                EXPECT_THROW(WriteWholeFile("page", std::string(200, 'n')), TFileError);
            }
            EXPECT_EQ(ReadWholeFile("page"), old);
            EXPECT_EQ(std::distance(fs::directory_iterator("."), {}), inPlace ? 2 : 1);
        }
    }
}

TEST(FileWriter, RefusesAReadOnlyFileButNotAReadOnlyFolder)
{
    const TOrdinaryUser user;
    fs::create_directory("folder");
    WriteWholeFile("folder/locked", "old");
    WriteWholeFile("folder/open", "old");
    fs::permissions("folder/locked", fs::perms(0444));
    EXPECT_THROW(WriteWholeFile("folder/locked", "new"), TFileError);

    fs::permissions("folder", fs::perms(0555));
    WriteWholeFile("folder/open", "newer");
    EXPECT_EQ(ReadWholeFile("folder/open"), "newer");
    EXPECT_THROW(WriteWholeFile("folder/another", "new"), TFileError);
}

TEST(FileWriter, ATemporaryFileNeverFollowsALink)
{
    WriteWholeFile("precious", "mine");
    fs::create_symlink("precious", "soft");
    fs::create_hard_link("precious", "hard");
    for (const char* name : {"soft", "hard"}) {
        ClaimTemporaryFile(name);
        WriteWholeFile(name, "scratch");
    }
    EXPECT_EQ(ReadWholeFile("precious"), "mine");
}

TEST(FileWriter, SaysWhyItCannotWrite)
{
    const TOrdinaryUser user;
    fs::create_directories("folder/inside");
    fs::create_directory("closed");
    WriteWholeFile("locked", "old");
    WriteWholeFile("linked", std::string(50, 'o'));
    fs::create_hard_link("linked", "link");
    fs::permissions("locked", fs::perms(0444));
    fs::permissions("closed", fs::perms(0555));
    const std::pair<const char*, const char*> cases[] = {
        {"locked", "the file is read-only"},
        {"gone/page", "the folder does not exist"},
        {"folder", "it is a folder"},
        {"closed/page", "permission denied"},
        {"page", "the file would be larger than the system allows"},
        {"linked", "the file would be larger than the system allows"},
    };
    for (const auto& [path, reason] : cases) {
        const TFullDisk disk(100);
        try {
            WriteWholeFile(path, std::string(200, 'n'));
            ADD_FAILURE() << path << " was written";
        } catch (const TFileError& error) {
            EXPECT_EQ(error.what(), "Unable to write to " + std::string(path) + ": " + reason + ".");
        }
    }
    EXPECT_EQ(ReadWholeFile("link"), std::string(50, 'o'));
}

TEST(FileWriter, AFullDiskInTheMiddleOfAWriteInPlacePutsTheOldBytesBack)
{
    const TSmallDisk disk("disk", 1024 * 1024);
    if (!disk.Refusal().empty())
        GTEST_SKIP() << disk.Refusal();
    // Written over, only a hole of the old file takes new room, so only there can a full disk stop a write
    // in place after its first bytes.
    const std::string edge(16 * 1024, 'o');
    const std::string old = edge + std::string(512 * 1024, '\0') + edge;
    WriteWholeFile("disk/page", edge);
    fs::resize_file("disk/page", old.size() - edge.size());
    std::ofstream("disk/page", std::ios::app) << edge;
    fs::create_hard_link("disk/page", "disk/hard");
    disk.Fill(64 * 1024);
    try {
        WriteWholeFile("disk/page", std::string(old.size() + edge.size(), 'n'));
        ADD_FAILURE() << "A full disk took the file";
    } catch (const TFileError& error) {
        EXPECT_STREQ(error.what(), "Unable to write to disk/page: no space left on the disk.");
    }
    EXPECT_TRUE(ReadWholeFile("disk/hard") == old);
}
