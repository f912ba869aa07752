#include "app/settings/WorkDir.h"
#include "app/settings/CustomButtons.h"
#include "app/settings/History.h"
#include "platform/base/FileWriter.h"
#include "platform/base/SettingsFile.h"
#include "tests/support/Limits.h"

#include <gmock/gmock.h>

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

namespace {

/// Each file of the user's that lives in the working directory: what it held in the folder that the program
/// was started from, how it reads, and a change to it.
struct TUserFile {
    std::string_view name;
    std::string old;
    std::function<std::string()> read;
    std::function<void()> change;
};

std::vector<TUserFile> UserFiles()
{
    std::vector<TUserFile> files = {{
        .name = CustomButtonFileName,
        .old = "[Custom Buttons]\r\n1=Old\r\n[Button 1]\r\n0=<B>\r\n",
        .read = [] { return LoadCustomButtonCaptions().at(0) + JoinLines(LoadCustomButton(1).opening, ""); },
        .change = [] { SaveCustomButton(2, {.caption = "Two"}); },
    }};
    for (const THistory history : {UrlHistory, HostHistory, ImageHistory}) {
        files.push_back({.name = history.fileName,
                         .old = "Old\r\n<B>",
                         .read = [=] { return JoinLines(LoadHistory(history), ""); },
                         .change = [=] { AddToHistory(history, "new"); }});
    }
    return files;
}

} // namespace

TEST(WorkDir, CarriesTheFilesOfTheStartFolderOverBesideTheSettings)
{
    const TPath start = fs::current_path();
    for (const TUserFile& file : UserFiles()) {
        const TPath old = start / file.name;
        const TPath beside = SettingsFolder() / file.name;
        WriteWholeFile(old, file.old);

        // Read first: the old one is copied, whole, and stays.
        EXPECT_EQ(file.read(), "Old<B>") << file.name;
        EXPECT_EQ(TryReadWholeFile(beside), file.old) << file.name;
        file.change();
        EXPECT_EQ(ReadWholeFile(old), file.old) << file.name;
        EXPECT_NE(ReadWholeFile(beside), file.old) << file.name;

        // Changed first: the change goes into the copy.
        fs::remove(beside);
        file.change();
        EXPECT_THAT(file.read(), testing::StartsWith("Old<B>")) << file.name;
        EXPECT_EQ(ReadWholeFile(old), file.old) << file.name;

        // One beside the settings is never replaced.
        WriteWholeFile(beside, "[Custom Buttons]\r\n1=Mine\r\n[Button 1]\r\n0=<I>\r\nMine\r\n<I>");
        EXPECT_NE(file.read(), "Old<B>") << file.name;
        EXPECT_EQ(ReadWholeFile(old), file.old) << file.name;
    }
}

TEST(WorkDir, AnOldFileThatCannotBeReadIsNotHiddenByANewOne)
{
    const TOrdinaryUser ordinary;
    for (const TUserFile& file : UserFiles()) {
        WriteWholeFile(file.name, file.old);
        fs::permissions(TPath(file.name), fs::perms::owner_write);
        EXPECT_NO_THROW(file.read()) << file.name;
        EXPECT_THROW(file.change(), TFileError) << file.name;
        EXPECT_FALSE(FileExists(SettingsFolder() / file.name)) << file.name;
    }
}

TEST(WorkDir, ASetWorkingDirectoryTakesNothingFromTheStartFolder)
{
    fs::create_directory("Site");
    for (const TUserFile& file : UserFiles())
        WriteWholeFile(file.name, file.old);
    SetWorkDir("Site");
    for (const TUserFile& file : UserFiles()) {
        EXPECT_NE(file.read(), "Old<B>") << file.name;
        EXPECT_FALSE(FileExists(SettingsFolder() / file.name)) << file.name;
        EXPECT_FALSE(FileExists(TPath(file.name))) << file.name << " is read in the folder that was set";
    }
}
