/*
 * Checks the functions that take text apart: lines of a directory listing, file names, URLs and
 * the replies that name a passive port. Each test runs tables of inputs against the results
 * expected and shares no state with the others. Text that does not fit brings no error: a URL
 * without "://" gives empty strings, and a malformed reply gives std::nullopt.
 */
#include "remote/protocol/FileNames.h"
#include "remote/protocol/HttpFetch.h"
#include "remote/protocol/Listing.h"
#include "remote/protocol/Replies.h"

#include <gmock/gmock.h>

TEST(Listing, FindsTheNameInALine)
{
    // The name starts one blank after the first date, so further blanks and later dates belong to
    // it: " a -> b" keeps its blank. The arrow and what follows are cut off only in the line of a
    // link. Lines of another form give their last word, and a single word is a directory.
    const struct {
        const char *line, *file, *directory = "";
    } cases[] = {
        {"-rw-r--r--    1 ann  web   512 Jan  5 12:00 my  page.htm", "my  page.htm"},
        {"-rw-r--r--+   1 ann  web   512 Jan 15  1996 9 Feb 1 1997 .htm", "9 Feb 1 1997 .htm"},
        {"-rw-r--r--    1 ann   12  2020 Jan  5 12:00 a b", "a b"},
        {"-rw-r--r--    1 ann        512 mai  5  9:00  a -> b", " a -> b"},
        {"-rw-r--r--    1 ann  web   512 1996-01-05 12:00 a b", "a b"},
        {"lrwxrwxrwx    1 ann  web     9 Jan  5 12:00 new page -> old page", "new page"},
        {"drwxr-sr-t    2 ann  web  4096 Jan  5 12:00 my pictures", "", "my pictures"},
        {"01-05-96  12:00PM   512 my page.htm", "page.htm"},
        {"total 12", "12"},
        {"docs", "", "docs"},
        {"", ""},
    };
    for (const auto& [line, file, directory] : cases) {
        EXPECT_EQ(ListingFileName(line), file) << line;
        EXPECT_EQ(ListingDirName(line), directory) << line;
    }
}

TEST(FileNames, AreProposedForTheOtherSide)
{
    // The last part of the path keeps at most eight characters, and three after its last dot.
    // Characters count, not bytes, so eight "Ä" stay. Control characters, U+0080 to U+009F
    // included, become "_".
    for (const auto& [remote, local] :
         std::map<std::string, std::string>{{"index.html", "index.htm"},
                                            {"README", "README"},
                                            {"verylongname.text", "verylong.tex"},
                                            {"../a.b/archive.tar.gz", "archive.gz"},
                                            {"c:Ääääääääää.txt", "Ääääääää.txt"},
                                            {"ctl\x01\x1b[31.htm", "ctl__[31.htm"},
                                            {"a\x7f\tb\n", "a__b_"},
                                            {"\u009b31m\u0080\u009f\u00a0é.htm", "_31m__\u00a0é.htm"},
                                            {"..", ""},
                                            {"web/.", ""},
                                            {"...", ""},
                                            {".profile", ".pro"}})
        EXPECT_EQ(LocalNameForRemote(remote), local);

    EXPECT_EQ(RemoteNameForLocal("/Web/INDEX.HTM", true), "INDEX.HTML");
    EXPECT_EQ(RemoteNameForLocal("/Web/INDEX.HTM", false), "INDEX.HTM");
    EXPECT_EQ(RemoteNameForLocal("/Web/Banner.Htm", true), "Banner.Html");
    EXPECT_EQ(RemoteNameForLocal("/Web.htm/Page.html", true), "Page.html");
}

TEST(Url, IsSplitAtItsSlashes)
{
    const std::array<const char*, 3> cases[] = {{"http://host/a/b?c=/d", "host", "/a/b?c=/d"},
                                                {"any://host:8080", "host:8080", ""},
                                                {"host/page", "", ""}};
    for (const auto& [url, host, path] : cases) {
        EXPECT_EQ(UrlHost(url), host);
        EXPECT_EQ(UrlPath(url), path);
    }
}

TEST(Replies, NameThePassivePortOnlyWithSixNumbersInRange)
{
    for (const char* reply :
         {"227 Entering Passive Mode (10,0,0,1,4,1).", "227 =10,0,0,1,4,1", "227 Yes, (10, 0, 0, 1, 4, 1)"})
        EXPECT_EQ(PassivePort(reply), 1025) << reply;
    // A number above 255 is refused, and so is port 0. 4294967297 is 2^32 + 1: wrapped to 32 bits
    // it would be 1 and pass for port 4 * 256 + 1 = 1025.
    for (const char* reply :
         {"", "227", "227 (10,0,0,1,4)", "227 (10,0,0,1,4,)", "227 (10,0,0,1,256,1)", "227 (10,0,0,1,4,-1)",
          "227 (300,0,0,1,4,1)", "227 (10,0,0,1,0,0)", "227 (10,0,0,1,4,4294967297)", "227 (10,0,0,1,4,1,1)"})
        EXPECT_EQ(PassivePort(reply), std::nullopt) << reply;
}
