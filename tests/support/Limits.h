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
