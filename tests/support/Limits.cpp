#include "tests/support/Limits.h"

#include <gtest/gtest.h>

#include <csignal>
#include <unistd.h>

namespace {

constexpr uid_t Nobody = 65534;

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
