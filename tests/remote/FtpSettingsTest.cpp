/*
 * Checks that FTP logins come back from the settings file as they were saved, that passwords are
 * not stored there as typed, and that names are told apart without regard to case.
 */
#include "remote/protocol/FtpSettings.h"
#include "platform/base/SettingsFile.h"
#include "remote/protocol/Scrambler.h"

#include <gmock/gmock.h>

using namespace testing;

TEST(Scrambler, StillReadsWhatIsAlreadySaved)
{
    EXPECT_EQ(UnscramblePassword(R"(AV+@1+{Z)"), "secret");
    EXPECT_EQ(ScramblePassword("secret").substr(1, 6), R"(V+@1+{)");
    EXPECT_EQ(UnscramblePassword("AB"), "");
}

TEST(FtpSettings, BringEveryPasswordBackWithoutStoringItAsTyped)
{
    for (const std::string& password :
         TStrings{"secret", " ~100%25~ ", "пароль", "two\r\nlines", std::string(300, 'x')}) {
        const TFtpConfig config{"host", "ann", password, "/web"};
        SaveConfig("home", config);
        EXPECT_EQ(ReadConfig("home"), config);
        EXPECT_THAT(ReadWholeFile(SettingsFolder() / SettingsFileName), Not(HasSubstr(password)));
    }
}

TEST(FtpSettings, ListEachNameOnceUpToTheFirstGap)
{
    // The key "1" is missing, so "lost" lies beyond the gap and stays unlisted even after "work"
    // is saved.
    TProfile settings = OpenSettings();
    settings.WriteString("FTPCfg", "0", "Home");
    settings.WriteString("FTPCfg", "2", "lost");
    settings.Save();

    for (const char* name : {"work", "HOME", ""})
        SaveConfig(name, {.host = name});
    // "HOME" overwrites the entry "Home", which keeps its spelling.
    EXPECT_THAT(ConfigNames(), ElementsAre("work", "Home"));
    EXPECT_EQ(ReadConfig("Home").host, "HOME");
    EXPECT_EQ(LastConfigName(), "HOME");
}
