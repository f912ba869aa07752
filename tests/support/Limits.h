// Hard conditions for a test, each in force for as long as the object lives.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <sys/resource.h>

/// Root ignores file permissions, so a test of them runs as nobody. Make its files after this object.
class TOrdinaryUser {
public:
    TOrdinaryUser();
    ~TOrdinaryUser();

private:
    bool FWasRoot;
};

/// No file can be written beyond the given size.
class TFullDisk {
public:
    explicit TFullDisk(size_t room);
    ~TFullDisk();

private:
    rlimit FBefore{};
};

/// No more than `room` bytes of memory can be taken beyond those taken now. The address sanitizer's own
/// memory counts too, so under it this is no limit.
class TMemoryLimit {
public:
    explicit TMemoryLimit(size_t room);
    ~TMemoryLimit();

private:
    rlimit FBefore{};
};

/// A folder that is a disk of its own, of `size` bytes, which a test can fill. It is mounted in a mount
/// namespace of the test's own, so nothing of it shows outside, even when the test dies.
///
/// Where the system allows no such disk, `Refusal` says why, and the test is to be skipped saying so:
///
///     const TSmallDisk disk("disk", 1 << 20);
///     if (!disk.Refusal().empty())
///         GTEST_SKIP() << disk.Refusal();
class TSmallDisk {
public:
    TSmallDisk(const std::filesystem::path& folder, size_t size);
    TSmallDisk(const TSmallDisk&) = delete;
    TSmallDisk& operator=(const TSmallDisk&) = delete;
    ~TSmallDisk();

    const std::string& Refusal() const { return FRefusal; }

    /// Fills the disk with a file of its own until no more than `room` bytes are left.
    void Fill(size_t room) const;

private:
    std::filesystem::path FFolder;
    std::string FRefusal;
};
