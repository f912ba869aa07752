/*
 * Starts Google Mock, adds the sandbox listener and only then runs the tests.
 */
#include "tests/support/Sandbox.h"

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    RunEachTestInSandbox();
    return RUN_ALL_TESTS();
}
