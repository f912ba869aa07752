#include "tests/support/Limits.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <linux/capability.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <sys/syscall.h>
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

std::string Why(const std::string& what)
{
    return "This test needs a disk of its own, and " + what + ": " + std::strerror(errno) + ".";
}

bool WriteTo(const char* path, const std::string& text)
{
    std::ofstream file(path);
    return static_cast<bool>(file << text << std::flush);
}

/// Lets an ordinary user mount, in a user namespace in which its own ids stand for themselves, so that its
/// files keep their owner and a test that needs root still finds that it is not.
std::string EnterOwnUserNamespace()
{
    const std::string uid = std::to_string(geteuid());
    const std::string gid = std::to_string(getegid());
    if (unshare(CLONE_NEWUSER) != 0)
        return Why("this machine allows no user namespace");
    if (!WriteTo("/proc/self/setgroups", "deny") || !WriteTo("/proc/self/uid_map", uid + " " + uid + " 1") ||
        !WriteTo("/proc/self/gid_map", gid + " " + gid + " 1"))
        return Why("the user namespace takes no ids");
    // Every other power in the namespace would let the tests pass by permissions that their files deny.
    __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
    __user_cap_data_struct powers[_LINUX_CAPABILITY_U32S_3]{};
    powers[CAP_TO_INDEX(CAP_SYS_ADMIN)].effective = CAP_TO_MASK(CAP_SYS_ADMIN);
    powers[CAP_TO_INDEX(CAP_SYS_ADMIN)].permitted = CAP_TO_MASK(CAP_SYS_ADMIN);
    if (syscall(SYS_capset, &header, powers) != 0)
        return Why("its powers cannot be narrowed");
    return "";
}

/// Puts this process, once, into a mount namespace of its own. Empty when that was done, else why not.
const std::string& EnterOwnMountNamespace()
{
    static const std::string refusal = []() -> std::string {
        if (geteuid() != 0) {
            if (std::string why = EnterOwnUserNamespace(); !why.empty())
                return why;
        }
        if (unshare(CLONE_NEWNS) != 0)
            return Why("this machine allows no mount namespace");
        // Otherwise a mount could still spread to the system's own namespace.
        if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return Why("its mounts cannot be kept private");
        return "";
    }();
    return refusal;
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

TSmallDisk::TSmallDisk(const std::filesystem::path& folder, size_t size) : FFolder(folder)
{
    FRefusal = EnterOwnMountNamespace();
    if (!FRefusal.empty())
        return;
    std::filesystem::create_directory(folder);
    const std::string options = "size=" + std::to_string(size) + ",mode=0777";
    if (mount("tmpfs", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0)
        FRefusal = Why("this machine allows no tmpfs to be mounted");
}

TSmallDisk::~TSmallDisk()
{
    if (FRefusal.empty()) {
        EXPECT_EQ(umount2(FFolder.c_str(), MNT_DETACH), 0) << std::strerror(errno);
    }
}

void TSmallDisk::Fill(size_t room) const
{
    struct statvfs disk {};
    ASSERT_EQ(statvfs(FFolder.c_str(), &disk), 0);
    const size_t free = disk.f_bavail * disk.f_frsize;
    const int filler = open((FFolder / "filler").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    ASSERT_GE(filler, 0);
    const std::string block(4096, 'f');
    for (size_t written = 0; written + room < free;) {
        const ssize_t count = write(filler, block.data(), std::min(block.size(), free - room - written));
        if (count <= 0)
            break;
        written += count;
    }
    close(filler);
}
