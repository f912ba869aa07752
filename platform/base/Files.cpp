#include "platform/base/Files.h"

#include "platform/base/Text.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr size_t BlockSize = 128 * 1024;

} // namespace

TFileHandle& TFileHandle::operator=(TFileHandle&& other) noexcept
{
    std::swap(FDescriptor, other.FDescriptor);
    return *this;
}

bool TFileHandle::Close()
{
    return FDescriptor < 0 || close(std::exchange(FDescriptor, -1)) == 0;
}

TFileReader::TFileReader(const TPath& path) : FPath(path), FFile(open(path.c_str(), O_RDONLY | O_CLOEXEC))
{
    struct stat status {};
    if (!FFile || fstat(FFile.Descriptor(), &status) != 0 || S_ISDIR(status.st_mode))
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
