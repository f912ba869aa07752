// Hard conditions for a test, each in force for as long as the object lives.
#pragma once

#include <cstddef>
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
