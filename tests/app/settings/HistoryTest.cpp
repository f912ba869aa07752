/*
 * Checks how a history file takes in new texts and what happens when it cannot be read.
 */
#include "app/settings/History.h"
#include "app/settings/WorkDir.h"
#include "platform/base/FileWriter.h"
#include "tests/support/Limits.h"

#include <gmock/gmock.h>

TEST(History, ListsEachTextOnceAndOnOneLine)
{
    SetWorkDir(".");
    WriteWholeFile("HOSTS.HIS", "One\ncaf\xE9");
    // ONE and café match lines already there, the second despite its other encoding.
    for (const char* text : {"ONE", "café", "", "two\nlines", ""})
        AddToHistory(HostHistory, text);
    EXPECT_EQ(ReadWholeFile("HOSTS.HIS"), "One\r\ncaf\xE9\r\n\r\ntwo lines\r\n");
}

TEST(History, DoesNotReplaceAFileThatItCannotRead)
{
    SetWorkDir(".");
    // Root would read the file whatever its permissions.
    const TOrdinaryUser ordinary;
    WriteWholeFile("URLS.HIS", "old\r\n");
    permissions(TPath("URLS.HIS"), std::filesystem::perms::owner_write);
    // Loading yields an empty list, but adding must throw, or old would be lost.
    EXPECT_THAT(LoadHistory(UrlHistory), testing::IsEmpty());
    EXPECT_THROW(AddToHistory(UrlHistory, "new"), TFileError);

    permissions(TPath("URLS.HIS"), std::filesystem::perms::owner_read);
    EXPECT_THAT(LoadHistory(UrlHistory), testing::ElementsAre("old"));
}
