/*
 * Holds a sequence of bytes in two parts, a head in an unnamed temporary file and a tail in
 * memory, and writes ranges of it into other files. Appends go to the file until it first refuses
 * bytes, and from then on to memory, so offset FInFolder is where the tail begins. CopyTo depends
 * on that split, and KeepIn on CopyTo. Reading back uses pread, which leaves the temporary file's
 * own offset at its end for the next append.
 */
#include "platform/base/Staging.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <new>
#include <random>
#include <unistd.h>

namespace {

constexpr size_t BlockSize = 256 * 1024;

/// What is wrong with the temporary folder, after its name.
std::string_view FolderFailureReason(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return "is full";
    case ENOENT:
    case ENOTDIR: return "does not exist";
    case EACCES:
    case EPERM:
    case EROFS: return "cannot be written to";
    default: return "reported an error";
    }
}

/// A file without a name, which the system removes when it is closed.
TFileHandle AnonymousFile(const TPath& folder)
{
    TFileHandle file(open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600));
    if (file)
        return file;
    // Some file systems cannot make a file without a name.
    std::string name = (folder / "vornikax-XXXXXX").string();
    // mkostemp fills in the X's within `name`, so unlink gets the real name. The open descriptor
    // keeps the contents alive after that.
    file = TFileHandle(mkostemp(name.data(), O_CLOEXEC));
    if (file)
        unlink(name.c_str());
    return file;
}

} // namespace

TPath TemporaryFolder()
{
    for (const char* name : {"TMPDIR", "TMP", "TEMP", "TEMPDIR"}) {
        if (const char* folder = std::getenv(name); folder && *folder)
            return folder;
    }
    return "/tmp";
}

size_t WriteAll(int file, std::string_view bytes)
{
    size_t written = 0;
    while (written < bytes.size()) {
        // A short write is no failure yet: the loop asks again for the rest, and an interrupted
        // call is repeated.
        const ssize_t count = TEMP_FAILURE_RETRY(write(file, bytes.data() + written, bytes.size() - written));
        if (count <= 0)
            break;
        written += count;
    }
    return written;
}

bool TStaging::Append(std::string_view bytes)
{
    if (bytes.empty() || AppendToFolder(bytes))
        return true;
    try {
        // AppendToFolder has cut `bytes` down to what the folder did not take: of 100 bytes with
        // room for 60, the last 40 land here.
        FInMemory += bytes;
        return true;
    } catch (const std::bad_alloc&) {
        FFailure = "the temporary folder " + FFolder.string() + " " +
                   std::string(FolderFailureReason(*FFolderError)) + ", and the rest does not fit in memory";
        return false;
    }
}

bool TStaging::AppendFrom(int file, size_t size)
{
    std::string block(std::min(size, BlockSize), '\0');
    for (size_t done = 0; done < size;) {
        const ssize_t count = TEMP_FAILURE_RETRY(
            pread(file, block.data(), std::min(block.size(), size - done), static_cast<off_t>(done)));
        // A count of 0 means that the file ended before `size` bytes, which also gives false.
        if (count <= 0 || !Append(std::string_view(block.data(), count)))
            return false;
        done += count;
    }
    return true;
}

size_t TStaging::CopyTo(int file, size_t offset, size_t size)
{
    std::string block;
    size_t done = 0;
    while (done < size) {
        const size_t at = offset + done;
        std::string_view bytes;
        if (at >= Size())
            break;
        // The check above keeps this start within FInMemory, as substr throws for one beyond the
        // end.
        if (at >= FInFolder) {
            bytes = std::string_view(FInMemory).substr(at - FInFolder, size - done);
        } else {
            block.resize(std::min(size, BlockSize));
            // Stopping at FInFolder keeps a block from spanning both parts. With 300 KiB in the
            // folder and 400 KiB wanted from offset 0, full reads take 256 and 44 KiB, and the
            // last 100 KiB come from memory.
            const size_t wanted = std::min({block.size(), size - done, FInFolder - at});
            const ssize_t count =
                TEMP_FAILURE_RETRY(pread(FFile.Descriptor(), block.data(), wanted, static_cast<off_t>(at)));
            if (count <= 0) {
                FFailure =
                    "what waited in the temporary folder " + FFolder.string() + " could not be read back";
                break;
            }
            bytes = std::string_view(block.data(), count);
        }
        if (lseek(file, static_cast<off_t>(at), SEEK_SET) < 0)
            break;
        const size_t written = WriteAll(file, bytes);
        done += written;
        if (written != bytes.size())
            break;
    }
    return done;
}

std::optional<TPath> TStaging::KeepIn(const TPath& folder, const std::string& stem)
{
    constexpr int attempts = 8;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        TPath path = folder / (stem + "-" + std::to_string(std::random_device()() % 1000000));
        // The bytes that wait in the temporary folder need no more room there to be given a name.
        if (FFile && FInMemory.empty()) {
            // The link fails when `folder` is on another file system, or when the file once had a
            // name that was unlinked. The copy below then takes over.
            const std::string self = "/proc/self/fd/" + std::to_string(FFile.Descriptor());
            if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0)
                return path;
        }
        TFileHandle kept(open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
        // O_EXCL protects a file that already has this name, and the next attempt draws another
        // number.
        if (!kept && errno == EEXIST)
            continue;
        // The path is answered only once every byte is copied, synced and closed.
        if (kept && CopyTo(kept.Descriptor(), 0, Size()) == Size() && fsync(kept.Descriptor()) == 0 &&
            kept.Close())
            return path;
        if (kept)
            unlink(path.c_str());
        return std::nullopt;
    }
    return std::nullopt;
}

/// Takes from the front of `bytes` what the folder still takes; true when that was all of them.
bool TStaging::AppendToFolder(std::string_view& bytes)
{
    // After one failure the folder is not tried again, even if it has room: later bytes would
    // otherwise come before those already in memory.
    if (FFolderError)
        return false;
    if (!FFile) {
        FFolder = TemporaryFolder();
        FFile = AnonymousFile(FFolder);
    }
    const size_t written = FFile ? WriteAll(FFile.Descriptor(), bytes) : 0;
    FInFolder += written;
    bytes.remove_prefix(written);
    if (bytes.empty())
        return true;
    FFolderError = errno;
    return false;
}
