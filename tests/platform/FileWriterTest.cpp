/*
 * Checks that saving a file either succeeds completely or leaves the old contents intact, and that
 * a failure gives its reason. Many tests add a hard link to the target: the link shows the new
 * text only if the file was written in place, and the old text if a failed write was undone.
 * Helper objects limit file size, memory, disk space or rights for as long as they live, so their
 * scopes decide which steps run under the limit. Tests that need a small disk or a system call
 * filter skip themselves where the machine refuses one.
 */
#include "platform/base/FileWriter.h"
#include "tests/support/Limits.h"
#include "tests/support/NotFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

/// The temporary folder is the one given, for as long as the object lives.
class TTemporaryFolder {
public:
    explicit TTemporaryFolder(const TPath& folder)
    {
        // Copied into a string, because the pointer from getenv may no longer hold once setenv has
        // run.
        if (const char* before = std::getenv("TMPDIR"))
            FBefore = before;
        setenv("TMPDIR", folder.c_str(), true);
    }
    // A copy would restore the variable a second time, and perhaps too early.
    TTemporaryFolder(const TTemporaryFolder&) = delete;
    TTemporaryFolder& operator=(const TTemporaryFolder&) = delete;
    ~TTemporaryFolder()
    {
        // A variable that was not set is removed again, since an empty value would not be the same
        // as none.
        if (FBefore)
            setenv("TMPDIR", FBefore->c_str(), true);
        else
            unsetenv("TMPDIR");
    }

private:
    // Holds nothing if TMPDIR was not set, and an empty string if it was set to nothing.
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
    // A new file gets no execute permission by default, so 0751 can only survive if it is kept or
    // copied.
    fs::permissions("page", fs::perms(0751));
    fs::create_symlink("page", "soft");
    WriteWholeFile("soft", "through the link");
    EXPECT_TRUE(fs::is_symlink("soft"));
    EXPECT_EQ(ReadWholeFile("page"), "through the link");
    EXPECT_EQ(fs::status("page").permissions(), fs::perms(0751));

    fs::create_hard_link("page", "hard");
    // Putting a new file in the place of page would leave the old text in hard. The new text is
    // also shorter, so a tail that was not cut off would show.
    WriteWholeFile("page", "short");
    EXPECT_EQ(ReadWholeFile("hard"), "short");
}

TEST(FileWriter, AFullDiskLeavesTheOldFileWholeAndNothingElseBehind)
{
    // The limit is 100 and the new text has 200 bytes, so the old file lies below the limit,
    // between the two, or above both.
    for (const size_t oldSize : {50, 150, 300}) {
        const std::string old(oldSize, 'o');
        for (const bool inPlace : {false, true}) {
            // The link of the round before must go first, so that page starts with a single name.
            fs::remove("hard");
            WriteWholeFile("page", old);
            if (inPlace)
                fs::create_hard_link("page", "hard");
            {
                // The limit ends with this block, before the next round writes an old file of up
                // to 300 bytes.
                const TFullDisk disk(100);
                EXPECT_THROW(WriteWholeFile("page", std::string(200, 'n')), TFileError);
            }
            EXPECT_EQ(ReadWholeFile("page"), old);
            // Only page, and hard if it was made, may remain; a third entry would be a leftover of
            // the failed save.
            EXPECT_EQ(std::distance(fs::directory_iterator("."), {}), inPlace ? 2 : 1);
        }
    }
}

TEST(FileWriter, RefusesAReadOnlyFileButNotAReadOnlyFolder)
{
    // Permission bits do not stop root, so the refusals below need an ordinary user.
    const TOrdinaryUser user;
    fs::create_directory("folder");
    WriteWholeFile("folder/locked", "old");
    WriteWholeFile("folder/open", "old");
    fs::permissions("folder/locked", fs::perms(0444));
    // The folder is still writable, so a new file could be moved over this one; the refusal must
    // come from the file's own permissions.
    EXPECT_THROW(WriteWholeFile("folder/locked", "new"), TFileError);

    // Nothing can be created in the folder from here on, so an existing file can only be written
    // in place, and a new one not at all.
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
    // Saving a page follows its links, but a claimed temporary file must part from them: writing
    // to either name would otherwise destroy precious.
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
    // The first three fail for a reason of their own before size matters. The last two meet the
    // limit of 100 with 200 bytes, once as a new file and once in place.
    const std::pair<const char*, const char*> cases[] = {
        {"locked", "the file is read-only"},
        {"gone/page", "the folder does not exist"},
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
    // The write in place that failed on linked must leave its 50 old bytes, seen here through the
    // other name.
    EXPECT_EQ(ReadWholeFile("link"), std::string(50, 'o'));
}

TEST(FileWriter, ASaveInPlaceNeedsNoRoomInTheTemporaryFolder)
{
    const TSmallDisk temporary("temporary", 256 * 1024);
    if (!temporary.Refusal().empty())
        GTEST_SKIP() << temporary.Refusal();
    const std::string block(100 * 1024, 'n');
    // The old file has 300 KB and the new one 500 KB, so even the first row has room for only part
    // of either. A folder that is full or missing must not stop the save.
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
        // Compared inside EXPECT_TRUE, so that a failure does not print 500 KB of text.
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
        // Set after the writer exists, and lifted when the exception leaves the block, so that the
        // handler can build its strings freely.
        const TMemoryLimit limit(16 * 1024 * 1024);
        // The temporary folder has no room and 64 MB cannot fit under the limit of 16 MB, so one
        // of these writes must throw.
        for (int written = 0; written < 64; ++written)
            writer.Write(block);
        ADD_FAILURE() << "64 MB fit in 16 MB of memory";
    } catch (const TFileError& error) {
        EXPECT_EQ(error.what(),
                  "Unable to write to page: the temporary folder " + fs::absolute("temporary").string() +
                      " is full, and the rest does not fit in memory; the old file is left whole.");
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
    // Growing the file from 16 KB to 528 KB without writing leaves a hole, which reads as zeros
    // but takes no room. With the second edge the file has 544 KB.
    fs::resize_file("disk/page", old.size() - edge.size());
    std::ofstream("disk/page", std::ios::app) << edge;
    fs::create_hard_link("disk/page", "disk/hard");
    // The hole would need 512 KB, so the write gets past the first edge and then runs out of room
    // inside the hole.
    disk.Fill(64 * 1024);
    try {
        WriteWholeFile("disk/page", std::string(old.size() + edge.size(), 'n'));
        ADD_FAILURE() << "A full disk took the file";
    } catch (const TFileError& error) {
        EXPECT_STREQ(error.what(), "Unable to write to disk/page: no space left on the disk.");
    }
    EXPECT_TRUE(ReadWholeFile("disk/hard") == old);
}

TEST(FileWriter, RefusesAtOnceWhatIsNoFileAndNeverOpensAPipeForWriting)
{
    const TNotFiles names;
    // Opening a pipe waits until its other end is opened, so without a bound a mistake would hang
    // the test instead of failing it.
    const TTimeBound bound(20);
    for (const TNotAFile& name : names.All()) {
        for (const bool writes : {false, true}) {
            try {
                if (writes)
                    WriteWholeFile(name.path, "new");
                else
                    ReadWholeFile(name.path);
                ADD_FAILURE() << name.path << (writes ? " was written" : " was read");
            } catch (const TFileError& error) {
                EXPECT_EQ(error.what(), TNotFiles::Refusal(name));
            }
        }
    }
    EXPECT_FALSE(names.PipeWasOpenedForWriting());
    // Each name must still be what it was, not replaced by a regular file.
    EXPECT_TRUE(fs::is_fifo("pipe.htm") && fs::is_socket("socket.htm") && fs::is_empty("folder.htm"));
}

namespace {

/// In a process of its own, in which the system refuses to change the size of any file, as a failing disk
/// may: writes `contents` over `path` in place, and answers what was said.
std::string WriteWhereNoSizeChanges(const TPath& path, const std::string& contents)
{
    int words[2];
    EXPECT_EQ(pipe(words), 0);
    // A system call filter cannot be taken off again, so it goes into a child that ends right
    // after the write.
    const pid_t child = fork();
    if (child == 0) {
        close(words[0]);
        // Loads the number of the system call; if it is ftruncate the next rule answers with EIO,
        // otherwise that rule is skipped and the call is allowed.
        sock_filter rules[] = {
            BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
            BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_ftruncate, 0, 1),
            BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EIO),
            BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        };
        const sock_fprog program{.len = std::size(rules), .filter = rules};
        // Stays as it is if the filter cannot be installed, and the caller then skips its test.
        std::string said = "no filter";
        // Without extra rights, a process may install a filter only after giving up the chance to
        // gain new ones.
        if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
            prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0) {
            try {
                WriteWholeFile(path, contents);
                said = "written";
            } catch (const TFileError& error) {
                said = error.what();
            }
        }
        WriteAll(words[1], said);
        // Leaves without exit handlers or flushing buffers copied from the parent, which would
        // otherwise run or print twice.
        _exit(0);
    }
    // While the parent holds its own writing end open, read would never report the end of the
    // text.
    close(words[1]);
    std::string said;
    char block[4096];
    for (ssize_t count; (count = read(words[0], block, sizeof block)) > 0;)
        said.append(block, count);
    close(words[0]);
    // Waiting comes after reading, because a child blocked on a full pipe would never end.
    waitpid(child, nullptr, 0);
    return said;
}

} // namespace

TEST(FileWriter, SaysWhenTheOldBytesCannotBePutBackAndWhereTheyAreKept)
{
    // The old file has 303 bytes and the new text 200, so a write in place has to shorten the
    // file, which the filter refuses.
    const std::string old = std::string(300, 'o') + "end";
    WriteWholeFile("page", old);
    fs::create_hard_link("page", "hard");
    const std::string said = WriteWhereNoSizeChanges("page", std::string(200, 'n'));
    if (said == "no filter")
        GTEST_SKIP() << "This test needs a system call filter, which this machine refuses.";
    const std::string first = "Unable to write to page: the disk reported an error.";
    const std::string then = "  Its old contents could not be put back either (the disk reported an error), "
                             "and are kept in ";
    ASSERT_TRUE(said.starts_with(first + then) && said.ends_with(".")) << said;
    // Cuts the path out from between the known words and the final full stop, which is the 1 taken
    // off.
    const TPath kept = said.substr(first.size() + then.size(), said.size() - first.size() - then.size() - 1);
    EXPECT_EQ(kept.parent_path(), TemporaryFolder());
    EXPECT_TRUE(ReadWholeFile(kept) == old) << kept;
    // The kept copy outlives the failed save on purpose, so the test has to remove it.
    fs::remove(kept);
}

TEST(FileWriter, StagingAskedForMoreThanItHoldsWritesWhatItHas)
{
    // A copy that kept waiting for the missing bytes would never end.
    const TTimeBound bound(10);
    TStaging staging;
    ASSERT_TRUE(staging.Append("held"));
    const TFileHandle file(open("copy", O_WRONLY | O_CREAT | O_CLOEXEC, 0600));
    // The offset 2 counts in both files: "ld" lands at place 2 of the copy, and the two bytes
    // before it read as zeros.
    EXPECT_EQ(staging.CopyTo(file.Descriptor(), 2, 10), 2U);
    // A start beyond the four bytes held copies nothing and does not make the file longer.
    EXPECT_EQ(staging.CopyTo(file.Descriptor(), 9, 1), 0U);
    // The length is given because the text begins with a NUL, at which a plain literal would end.
    EXPECT_EQ(ReadWholeFile("copy"), std::string("\0\0ld", 4));
}
