/*
 * Checks how TProfile reads and changes an INI file, mostly by comparing the bytes on disk after
 * Save. A profile loads its file when constructed and holds its changes in memory until saved, so
 * the tests open a second profile to see what was really written. The last test covers the
 * permissions of the settings file and the refusal to overwrite one that cannot be read.
 */
#include "platform/base/SettingsFile.h"
#include "tests/support/Limits.h"

#include <gmock/gmock.h>

using namespace std::literals;

TEST(Profile, ChangesOnlyWhatItIsToldTo)
{
    WriteWholeFile("p.ini",
                   "; mine\n[Setup]\nodd line\nWrap = 1 \n\n; next\n[Old]\nA=1\n[Other]\nb=2\na=1\n");
    TProfile profile("p.ini");
    EXPECT_EQ(profile.ReadString("SETUP", "wrap"), "1");
    // The values come in the order of the file, b before a, not sorted by key.
    EXPECT_THAT(profile.ReadSectionValues("other"), testing::ElementsAre("2", "1"));

    profile.WriteBool("Setup", "New", true);
    profile.WriteString("Other", "b", "x=y");
    profile.EraseSection("old");
    profile.WriteInteger("Font", "Size", -13);
    profile.Save();
    // New lands after the last entry of its section, ahead of the blank line. A new section goes
    // to the end behind a blank line, and the comment above the erased section stays.
    EXPECT_EQ(
        ReadWholeFile("p.ini"),
        "; mine\n[Setup]\nodd line\nWrap = 1 \nNew=1\n\n; next\n[Other]\nb=x=y\na=1\n\n[Font]\nSize=-13\n");
}

TEST(Profile, ReadsAndReplacesASectionInOnePassAsEntryByEntry)
{
    const std::string file = "[Names]\n0=a\n; about b\n1=b\n0=again\n[Other]\nk=v\n";
    WriteWholeFile("p.ini", file);
    TProfile whole("p.ini");
    // Of two entries with the same key the first counts, so 0 is "a" and not "again".
    EXPECT_EQ(whole.ReadSection("NAMES"),
              (std::unordered_map<std::string, std::string>{{"0", "a"}, {"1", "b"}}));
    whole.ReplaceSection("names", {{"0", "x"}, {"Last", " y"}});

    TProfile byEntry("p.ini");
    byEntry.EraseSection("names");
    byEntry.WriteString("names", "0", "x");
    byEntry.WriteString("names", "Last", " y");
    whole.Save();
    // Both profiles save to p.ini, so the first result is read before the second overwrites it.
    const std::string replaced = ReadWholeFile("p.ini");
    byEntry.Save();
    EXPECT_EQ(replaced, ReadWholeFile("p.ini"));
    EXPECT_EQ(TProfile("p.ini").ReadString("Names", "last"), " y");
}

TEST(Profile, AnyNameOrValueReadsBackAndAddsNoLine)
{
    for (const std::string_view text : {""sv, " padded\t"sv, "\"quoted\""sv, "\""sv, "a\r\n[Evil]\r\nk=v"sv,
                                        "/a=b/[c].htm"sv, ";x"sv, "%\"%41\""sv, "nul\0%41\xFF"sv}) {
        std::filesystem::remove("p.ini");
        TProfile written("p.ini");
        written.WriteString(text, text, text);
        written.Save();
        EXPECT_EQ(TProfile("p.ini").ReadString(text, text, "missing"), text);
        // One line for the section and one for the entry: a line break within the text must not
        // reach the file as such.
        EXPECT_EQ(SplitLines(ReadWholeFile("p.ini")).size(), 2u) << text;
    }
}

TEST(Profile, CarriageReturnsAtALineEndMeanTheSameOnceWrittenTo)
{
    const std::pair<const char*, const char*> cases[] = {
        {"[s]\nk=v\r", "s"}, {"\nk=\r", ""}, {"[s]\nk=v\r\r", "s"}, {"[s]\r\nk=v\r\r\r\nl=w\r\n", "s"}};
    for (const auto& [contents, section] : cases) {
        WriteWholeFile("p.ini", contents);
        TProfile profile("p.ini");
        // Read before the write, these values are what the file must still yield afterwards,
        // followed by the new "1".
        TStrings values = profile.ReadSectionValues(section);
        profile.WriteString(section, "x", "1");
        profile.Save();
        values.push_back("1");
        EXPECT_EQ(TProfile("p.ini").ReadSectionValues(section), values) << contents;
    }
}

TEST(Profile, KeepsAByteOrderMark)
{
    for (const std::string contents :
         {"\xEF\xBB\xBF[s]\r\nk=v\r\n", "\xEF\xBB\xBF\xEF\xBB\xBF[s]\r\nk=v\r\n"}) {
        WriteWholeFile("p.ini", contents);
        TProfile profile("p.ini");
        profile.WriteString("t", "x", "1");
        profile.Save();
        // The added lines end in CR LF like those already there, and neither one mark nor two are
        // altered.
        EXPECT_EQ(ReadWholeFile("p.ini"), contents + "\r\n[t]\r\nx=1\r\n");
    }
}

TEST(Profile, ReadsNumbers)
{
    // Trailing text, an empty value and a number too large for an int all give the default, 7.
    const std::pair<const char*, int> cases[] = {{"-13", -13}, {"0X1f", 31}, {"word", 7},
                                                 {"12px", 7},  {"", 7},      {"99999999999", 7}};
    for (const auto& [text, number] : cases) {
        TProfile profile("p.ini");
        profile.WriteString("S", "K", text);
        EXPECT_EQ(profile.ReadInteger("S", "K", 7), number) << text;
    }
}

TEST(Profile, TheSettingsArePrivateAndAnUnreadableFileIsNotReplaced)
{
    const TOrdinaryUser user;
    TProfile settings = OpenSettings();
    settings.WriteString("FTP", "Secret", "x");
    settings.Save();
    const TPath path = SettingsFolder() / "VORNIKAX.INI";
    EXPECT_EQ(status(path).permissions(), std::filesystem::perms(0600));

    // Write-only for its owner: the file exists and could be overwritten, but not read. Saving
    // must then throw, or the defaults would replace the stored settings.
    permissions(path, std::filesystem::perms(0200));
    EXPECT_EQ(OpenSettings().ReadString("FTP", "Secret", "default"), "default");
    EXPECT_THROW(OpenSettings().Save(), TFileError);
}
