/*
 * Hooks a listener into Google Test that makes a new folder before each test, points the home and
 * settings variables into it, and deletes it afterwards.
 */
#include "tests/support/Sandbox.h"

#include "platform/base/Files.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

class TSandbox : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override
    {
        std::string pattern = (fs::temp_directory_path() / "vornik-test-XXXXXX").string();
        FRoot = fs::canonical(mkdtemp(pattern.data()));
        fs::create_directory(FRoot / "work");
        fs::current_path(FRoot / "work");
        // Open to all, for the tests that give up root's privileges.
        fs::permissions(FRoot, fs::perms::all);
        fs::permissions(FRoot / "work", fs::perms::all);
        setenv("HOME", FRoot.c_str(), true);
        setenv("XDG_CONFIG_HOME", (FRoot / "config").c_str(), true);
    }

    void OnTestEnd(const testing::TestInfo&) override
    {
        fs::current_path("/");
        // A test may have taken away rights that remove_all needs. The iterator hands out a folder
        // before it descends into it, so the rights are back in time.
        for (const auto& entry : fs::recursive_directory_iterator(FRoot)) {
            if (entry.is_directory() && !entry.is_symlink())
                fs::permissions(entry, fs::perms::all);
        }
        fs::remove_all(FRoot);
    }

    TPath FRoot;
};

} // namespace

void RunEachTestInSandbox()
{
    // The list of listeners owns the object and deletes it.
    testing::UnitTest::GetInstance()->listeners().Append(new TSandbox);
}
