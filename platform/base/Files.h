// Paths, and reading files. Writing is in FileWriter.h.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

/// A native path: any length, any bytes, and its letter case matters.
using TPath = std::filesystem::path;

/// A file could not be read or written. `what()` is worded for the user.
class TFileError : public std::runtime_error {
public:
    static TFileError Reading(const TPath& path) { return TFileError("Unable to read " + path.string()); }
    static TFileError Writing(const TPath& path) { return TFileError("Unable to write to " + path.string()); }
    /// `reason` in the user's words, such as "no space left on the disk".
    static TFileError Writing(const TPath& path, std::string_view reason)
    {
        return reason.empty() ? Writing(path)
                              : TFileError(Writing(path).what() + (": " + std::string(reason) + "."));
    }
    /// The name leads to something that is no file, `kind` such as "a named pipe".
    static TFileError NotAFile(const TPath& path, std::string_view kind)
    {
        return TFileError(path.string() + " is " + std::string(kind) + ", not a file.");
    }
    /// One of the above as its words came back from the library that met it.
    static TFileError Worded(const std::string& words) { return TFileError(words); }

private:
    using runtime_error::runtime_error;
};

/// Owns a file descriptor.
class TFileHandle {
public:
    explicit TFileHandle(int descriptor = -1) : FDescriptor(descriptor) {}
    TFileHandle(TFileHandle&& other) noexcept : FDescriptor(std::exchange(other.FDescriptor, -1)) {}
    TFileHandle& operator=(TFileHandle&& other) noexcept;
    ~TFileHandle() { Close(); }

    explicit operator bool() const { return FDescriptor >= 0; }
    int Descriptor() const { return FDescriptor; }

    /// False when the system reports a failure, which may be that of an earlier write.
    bool Close();

private:
    int FDescriptor;
};

/// What a name leads to when that is no regular file, such as "a named pipe" or "a folder"; nothing when it
/// is a regular file, or there is nothing by that name. It only looks, so it never waits.
std::optional<std::string_view> NotAFileKind(const TPath& path);

/// Opens by a name that a user gave, with `open`'s flags, only a regular file: a named pipe, a device, a
/// socket or a folder is refused at once, without being opened for reading or writing, since opening a pipe
/// waits for its other end and reading a device may never end. Throws TFileError::NotAFile for those; answers
/// no handle, with `errno` saying why, where the name cannot be opened.
TFileHandle OpenRegularFile(const TPath& path, int flags);

/// Reads a file block by block.
class TFileReader {
public:
    /// Throws TFileError when the file cannot be opened, or is no regular file (OpenRegularFile).
    explicit TFileReader(const TPath& path);

    /// The next bytes, valid until the next call; none at the end of the file. Throws TFileError.
    std::string_view Read();

private:
    TPath FPath;
    TFileHandle FFile;
    std::string FBlock;
};

/// Throws TFileError.
std::string ReadWholeFile(const TPath& path);

/// For files that may well be missing: nothing when it cannot be read.
std::optional<std::string> TryReadWholeFile(const TPath& path);

bool FileExists(const TPath& path);

/// True when both exist and are one file, under whatever names or links.
bool IsSameFile(const TPath& a, const TPath& b);

/// A file as it is at one moment. Writing to it, or putting another file in its place, gives another stamp.
struct TFileStamp {
    std::uintmax_t device = 0;
    std::uintmax_t inode = 0;
    std::intmax_t size = 0;
    std::intmax_t modifiedSeconds = 0;
    long modifiedNanoseconds = 0;

    bool operator==(const TFileStamp&) const = default;
};

/// Nothing when there is no such file.
std::optional<TFileStamp> FileStamp(const TPath& path);

/// A file's name as it is written into a tag or sent to a server: without its folder, and in the case that it
/// has on the disk, since links and servers tell case apart.
std::string BareFileName(const TPath& path);

/// A name that ends in ".htm", in any case, with ".html" in its place: the added letter takes the case of the
/// extension's last one. Any other name as it is.
std::string WithHtmlExtension(std::string name);
