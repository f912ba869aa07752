#include "platform/base/Files.h"

#include "platform/base/Text.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr size_t BlockSize = 128 * 1024;

std::optional<std::string_view> KindOf(mode_t mode)
{
    if (S_ISREG(mode))
        return std::nullopt;
    if (S_ISFIFO(mode))
        return "a named pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "a device";
    if (S_ISSOCK(mode))
        return "a socket";
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISLNK(mode))
        return "a symbolic link"; // opened with O_NOFOLLOW
    return "a special file";
}

void RefuseUnlessRegular(const TPath& path, int file)
{
    struct stat status {};
    if (fstat(file, &status) == 0) {
        if (const std::optional<std::string_view> kind = KindOf(status.st_mode))
            throw TFileError::NotAFile(path, *kind);
    }
}

} // namespace

std::optional<std::string_view> NotAFileKind(const TPath& path)
{
    struct stat status {};
    return stat(path.c_str(), &status) == 0 ? KindOf(status.st_mode) : std::nullopt;
}

TFileHandle OpenRegularFile(const TPath& path, int flags)
{
    // A look at the name and then an open would let a pipe take the name in between. So the name is first
    // opened only as a place, which no pipe or device notices, and what it holds is looked at through that;
    // then the same file is opened again through the place, never the name.
    const TFileHandle place(open(path.c_str(), O_PATH | O_CLOEXEC | (flags & O_NOFOLLOW)));
    if (!place)
        return TFileHandle();
    RefuseUnlessRegular(path, place.Descriptor());
    const std::string samePlace = "/proc/self/fd/" + std::to_string(place.Descriptor());
    const int opening = (flags & ~O_NOFOLLOW) | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    TFileHandle file(open(samePlace.c_str(), opening));
    if (!file && errno == ENOENT && !FileExists("/proc/self/fd")) {
        // Without /proc the name is opened once more, and what came is looked at again: a pipe that took
        // the name meanwhile does not wait, since the open does not.
        file = TFileHandle(open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    }
    if (!file)
        return file;
    RefuseUnlessRegular(path, file.Descriptor());
    const int status = fcntl(file.Descriptor(), F_GETFL);
    if (status < 0 || fcntl(file.Descriptor(), F_SETFL, status & ~O_NONBLOCK) < 0)
        return TFileHandle();
    return file;
}

TFileHandle& TFileHandle::operator=(TFileHandle&& other) noexcept
{
    std::swap(FDescriptor, other.FDescriptor);
    return *this;
}

bool TFileHandle::Close()
{
    return FDescriptor < 0 || close(std::exchange(FDescriptor, -1)) == 0;
}

TFileReader::TFileReader(const TPath& path) : FPath(path), FFile(OpenRegularFile(path, O_RDONLY))
{
    if (!FFile)
        throw TFileError::Reading(path);
    FBlock.resize(BlockSize);
}

std::string_view TFileReader::Read()
{
    const ssize_t count = TEMP_FAILURE_RETRY(read(FFile.Descriptor(), FBlock.data(), FBlock.size()));
    if (count < 0)
        throw TFileError::Reading(FPath);
    return {FBlock.data(), static_cast<size_t>(count)};
}

std::string ReadWholeFile(const TPath& path)
{
    TFileReader reader(path);
    std::string contents;
    for (std::string_view block = reader.Read(); !block.empty(); block = reader.Read())
        contents += block;
    return contents;
}

std::optional<std::string> TryReadWholeFile(const TPath& path)
{
    try {
        return ReadWholeFile(path);
    } catch (const TFileError&) {
        return std::nullopt;
    }
}

bool FileExists(const TPath& path)
{
    std::error_code ignored;
    return exists(path, ignored);
}

bool IsSameFile(const TPath& a, const TPath& b)
{
    std::error_code ignored;
    return equivalent(a, b, ignored);
}

std::optional<TFileStamp> FileStamp(const TPath& path)
{
    struct stat status {};
    if (stat(path.c_str(), &status) != 0)
        return std::nullopt;
    return TFileStamp{.device = status.st_dev,
                      .inode = status.st_ino,
                      .size = status.st_size,
                      .modifiedSeconds = status.st_mtim.tv_sec,
                      .modifiedNanoseconds = status.st_mtim.tv_nsec};
}

std::string BareFileName(const TPath& path)
{
    return path.filename().string();
}

std::string WithHtmlExtension(std::string name)
{
    if (EndsWithIgnoringCase(name, ".htm"))
        name += name.back() == 'M' ? 'L' : 'l';
    return name;
}
