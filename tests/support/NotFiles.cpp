#include "tests/support/NotFiles.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace fs = std::filesystem;

TNotFiles::TNotFiles()
{
    const fs::path pipe = fs::absolute("pipe.htm");
    const fs::path socketName = fs::absolute("socket.htm");
    const fs::path folder = fs::absolute("folder.htm");
    EXPECT_EQ(mkfifo(pipe.c_str(), 0644), 0) << std::strerror(errno);
    // Not blocking, so that it waits for nobody, and is no writer itself.
    FPipeReader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    EXPECT_GE(FPipeReader, 0) << std::strerror(errno);

    FSocket = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    std::strncpy(address.sun_path, socketName.c_str(), sizeof address.sun_path - 1);
    EXPECT_EQ(bind(FSocket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0)
        << socketName << ": " << std::strerror(errno);
    EXPECT_EQ(listen(FSocket, 1), 0);
    fs::create_directory(folder);
    // A device of the test's own where it may make one, so that a program that writes where it should not
    // cannot put a file in the place of the system's, nor beside it.
    fs::path device = fs::absolute("zero.htm");
    if (mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 5)) != 0)
        device = "/dev/zero";

    FAll = {{pipe, "a named pipe"}, {device, "a device"}, {socketName, "a socket"}, {folder, "a folder"}};
}

TNotFiles::~TNotFiles()
{
    close(FPipeReader);
    close(FSocket);
}

std::string TNotFiles::Refusal(const TNotAFile& name)
{
    return name.path.string() + " is " + name.kind + ", not a file.";
}

bool TNotFiles::PipeWasOpenedForWriting() const
{
    // The system tells a reader that its writers are gone only after one has come.
    pollfd reader{.fd = FPipeReader, .events = POLLIN, .revents = 0};
    return poll(&reader, 1, 0) != 0;
}

TTimeBound::TTimeBound(unsigned seconds)
{
    signal(SIGALRM, [](int) {
        constexpr std::string_view words = "\nThe test waited too long: something has blocked.\n";
        (void)!write(STDERR_FILENO, words.data(), words.size());
        _exit(1);
    });
    alarm(seconds);
}

TTimeBound::~TTimeBound()
{
    alarm(0);
}
