#include "platform/base/FileWriter.h"
#include "tests/support/Limits.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace fs = std::filesystem;

namespace {

/// The temporary folder is the one given, for as long as the object lives.
class TTemporaryFolder {
public:
    explicit TTemporaryFolder(const TPath& folder)
    {
        if (const char* before = std::getenv("TMPDIR"))
            FBefore = before;
        setenv("TMPDIR", folder.c_str(), true);
    }
    TTemporaryFolder(const TTemporaryFolder&) = delete;
    TTemporaryFolder& operator=(const TTemporaryFolder&) = delete;
    ~TTemporaryFolder()
    {
        if (FBefore)
            setenv("TMPDIR", FBefore->c_str(), true);
        else
            unsetenv("TMPDIR");
    }

private:
    std::optional<std::string> FBefore;
};

/// Writes a file in blocks, as a download does.
void WriteInBlocks(const TPath& path, const std::string& block, int count)
{
    TFileWriter writer(path);
    for (int written = 0; written < count; ++written)
        writer.Write(block);
    writer.Commit();
}

} // namespace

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

TEST(FileWriter, ASaveInPlaceNeedsNoRoomInTheTemporaryFolder)
{
    const TSmallDisk temporary("temporary", 256 * 1024);
    if (!temporary.Refusal().empty())
        GTEST_SKIP() << temporary.Refusal();
    const std::string block(100 * 1024, 'n');
    const struct {
        TPath folder;
        size_t room;
    } rows[] = {
        {fs::absolute("temporary"), 64 * 1024}, // holds a part of it
        {fs::absolute("temporary"), 0},
        {fs::absolute("missing"), 0},
    };
    WriteWholeFile("page", std::string(300 * 1024, 'o'));
    fs::create_hard_link("page", "hard");
    for (const auto& [folder, room] : rows) {
        temporary.Fill(room);
        const TTemporaryFolder use(folder);
        WriteInBlocks("page", block, 5);
        EXPECT_TRUE(ReadWholeFile("hard") == std::string(5 * block.size(), 'n')) << folder << " " << room;
        WriteWholeFile("page", "short");
        EXPECT_EQ(ReadWholeFile("hard"), "short") << folder << " " << room;
    }
}

TEST(FileWriter, NamesTheTemporaryFolderWhenNeitherItNorMemoryCanHoldASave)
{
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "The address sanitizer lets no limit of memory hold.";
#endif
    const TSmallDisk temporary("temporary", 64 * 1024);
    if (!temporary.Refusal().empty())
        GTEST_SKIP() << temporary.Refusal();
    temporary.Fill(0);
    const TTemporaryFolder use(fs::absolute("temporary"));
    WriteWholeFile("page", "old");
    fs::create_hard_link("page", "hard");
    const std::string block(1024 * 1024, 'n');
    try {
        TFileWriter writer("page");
        const TMemoryLimit limit(16 * 1024 * 1024);
        for (int written = 0; written < 64; ++written)
            writer.Write(block);
        ADD_FAILURE() << "64 MB fit in 16 MB of memory";
    } catch (const TFileError& error) {
        EXPECT_EQ(error.what(), "Unable to write to page: the temporary folder " +
                                    fs::absolute("temporary").string() +
                                    " is full, and the rest does not fit in memory.");
    }
    EXPECT_EQ(ReadWholeFile("hard"), "old");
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
