#include "tests/support/Limits.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <unistd.h>

namespace {

constexpr uid_t Nobody = 65534;

/// The memory that the limit of data counts.
[[maybe_unused]] size_t DataInUse()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmData:"))
            return std::stoul(line.substr(7)) * 1024;
    }
    ADD_FAILURE() << "no VmData";
    return 0;
}

} // namespace

TOrdinaryUser::TOrdinaryUser() : FWasRoot(geteuid() == 0)
{
    EXPECT_TRUE(!FWasRoot || seteuid(Nobody) == 0);
}

TOrdinaryUser::~TOrdinaryUser()
{
    EXPECT_TRUE(!FWasRoot || seteuid(0) == 0);
}

TFullDisk::TFullDisk(size_t room)
{
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &FBefore);
    const rlimit limit{room, FBefore.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
}

TFullDisk::~TFullDisk()
{
    setrlimit(RLIMIT_FSIZE, &FBefore);
}

TMemoryLimit::TMemoryLimit([[maybe_unused]] size_t room)
{
    getrlimit(RLIMIT_DATA, &FBefore);
    // AddressSanitizer reserves far more address space than the program uses, so no limit can hold there.
#ifndef __SANITIZE_ADDRESS__
    const rlimit limit{DataInUse() + room, FBefore.rlim_max};
    setrlimit(RLIMIT_DATA, &limit);
#endif
}

TMemoryLimit::~TMemoryLimit()
{
    setrlimit(RLIMIT_DATA, &FBefore);
}
