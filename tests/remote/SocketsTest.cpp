/*
 * Checks when the Winsock layer loads Qt's network library, how it words a failed start, and that
 * its waits end on a cancel or when the program quits.
 */
#include "platform/base/Files.h"
#include "platform/sockets/Winsock.h"
#include "tests/remote/ScriptedServer.h"

#include <QCoreApplication>
#include <QTimer>

#include <gmock/gmock.h>

using namespace testing;

TEST(Winsock, BringsQtNetworkInOnlyWhenItIsLoaded)
{
    // In a new process, where no earlier test has loaded it.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto mapped = [] {
        // A loaded library appears by its file name in the process's memory map.
        return ReadWholeFile("/proc/self/maps").find("Qt6Network") != std::string::npos;
    };
    // The order of the operands is the test: not loaded before, available, loaded after.
    EXPECT_EXIT(_exit(!mapped() && WinsockAvailable() && mapped() ? 0 : 1), ExitedWithCode(0), "");
}

TEST(Winsock, SaysWhenTheModuleIsMissingOrIsSomethingElse)
{
    EXPECT_THAT([] { TWinsock("libmissing.so"); },
                ThrowsMessage<std::runtime_error>("WINSOCK.DLL not found.  File Transfer not available."));
    EXPECT_THAT([] { TWinsock("libvornikax-platform.so"); },
                ThrowsMessage<std::runtime_error>("Error Starting Winsock Services."));
}

TEST(Sockets, LetTheWindowsCancelEvenWhenThereIsNeverAWait)
{
    const TScriptedServer server([](TPeer& client) { client.SendForever(std::string(1 << 20, 'x')); });
    const TWinsock winsock;
    const auto socket = winsock.Sockets().TcpConnect("localhost", server.Port(), NoTimeout);
    ASSERT_TRUE(socket && socket->Receive(NoTimeout));
    // Data is ready at every call, so this timer fires only if Receive lets events run even when
    // it need not wait.
    QTimer::singleShot(0, [&] { winsock.Sockets().Cancel(); });
    while (socket->Receive(NoTimeout))
        std::this_thread::sleep_for(std::chrono::milliseconds(20)); // a disk that is slower than the server
    EXPECT_EQ(winsock.Sockets().State(), TSocketsState::Cancelled);
}

TEST(Sockets, EndTheirWaitsWhenTheProgramQuits)
{
    const TWinsock waiting;
    const TWinsock later;
    QTimer::singleShot(0, [&] {
        // Set before Accept, so that the program quits during that wait. The connection after it
        // starts when quitting has already begun, and must fail too.
        QTimer::singleShot(0, [] { QCoreApplication::exit(); });
        EXPECT_EQ(waiting.Sockets().Listen(0x7F000001)->Accept(NoTimeout), nullptr);
        EXPECT_EQ(later.Sockets().TcpConnect("localhost", 21, NoTimeout), nullptr);
    });
    QCoreApplication::exec();
    EXPECT_EQ(waiting.Sockets().State(), TSocketsState::Cancelled);
    EXPECT_EQ(later.Sockets().State(), TSocketsState::Cancelled);
}
