#include "app/settings/WorkDir.h"
#include "app/settings/CustomButtons.h"
#include "app/settings/History.h"
#include "platform/base/FileWriter.h"
#include "platform/base/SettingsFile.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

TEST(WorkDir, IsTheSettingsFolderUntilTheUserSetsOne)
{
    // The program was started from a folder of the user's own work, which must get none of its files, on a
    // system where it has never run.
    ASSERT_FALSE(FileExists(SettingsFolder()));
    AddToHistory(UrlHistory, "http://example.org/");
    SaveCustomButton(1, {.caption = "One", .opening = {"<B>"}});
    EXPECT_TRUE(fs::is_empty(fs::current_path()));
    EXPECT_EQ(ReadWholeFile(SettingsFolder() / "URLS.HIS"), "http://example.org/\r\n");
    EXPECT_TRUE(FileExists(SettingsFolder() / "custom.htc"));
    EXPECT_EQ(LoadCustomButton(1).caption, "One");

    // One that the user set counts from the folder of the start, and becomes the current one.
    fs::create_directory("Site");
    const TPath site = absolute(TPath("Site"));
    SetWorkDir("Site");
    EXPECT_EQ(fs::current_path(), site);
    AddToHistory(HostHistory, "example.org");
    EXPECT_EQ(ReadWholeFile(site / "HOSTS.HIS"), "example.org\r\n");
    EXPECT_EQ(LoadCustomButton(1).caption, "");
    EXPECT_FALSE(FileExists(SettingsFolder() / "HOSTS.HIS"));
}
