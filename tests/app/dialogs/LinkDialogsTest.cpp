/*
 * Runs the link and image dialogs and checks the URL or tag they give and the history files they
 * write. Both suites share one fixture, which brings the working directory back to where the test
 * reads those files. An entry is recorded when a dialog is accepted.
 */
#include "app/dialogs/InsertImageBox.h"
#include "app/dialogs/InsertURLBox.h"
#include "app/dialogs/OpenURL.h"
#include "app/settings/WorkDir.h"
#include "platform/base/FileWriter.h"
#include "tests/support/Limits.h"
#include "tests/support/ScriptedUser.h"

using testing::ElementsAre;
using testing::EndsWith;

namespace {

/// The history lists live in the working directory, which an earlier test may have moved elsewhere.
class THistoryDialog : public testing::Test {
protected:
    THistoryDialog() { SetWorkDir(std::filesystem::current_path()); }
};

using InsertURLBox = THistoryDialog;
using InsertImageBox = THistoryDialog;

} // namespace

TEST_F(InsertURLBox, ComposesTheUrlAndSharesItsHistoryWithOpenURL)
{
    TScriptedUser user;
    // Scheme, host and file are typed after the whole URL and take the place of "replaced".
    user.Will([](QDialog& dialog) { TypeKeys(dialog, "replaced\thttp://\texample.org\tA.htm\r"); });
    TInsertURLBox link(nullptr, {});
    ASSERT_TRUE(link.ShowModal());
    EXPECT_EQ(link.Url(), "http://example.org/A.htm");
    EXPECT_EQ(ReadWholeFile("HOSTS.HIS"), "example.org\r\n");

    user.Will([](QDialog& dialog) { TypeKeys(dialog, "cancelled\x1B"); });
    EXPECT_FALSE(TOpenURL(nullptr).ShowModal());

    user.Will([](QDialog& dialog) { TypeKeys(dialog, "http://example.org/a.htm\r"); });
    TOpenURL open(nullptr);
    ASSERT_TRUE(open.ShowModal());
    EXPECT_EQ(open.Url(), "http://example.org/a.htm");
    // The URL accepted here differs from the stored one only in case. It is returned as typed, but
    // the list keeps one entry in the older spelling, and "cancelled" is not in it.
    EXPECT_THAT(ItemsOf(&Child<QComboBox>(open, "URLCombo")), ElementsAre("http://example.org/A.htm"));
    EXPECT_EQ(ReadWholeFile("URLS.HIS"), "http://example.org/A.htm\r\n");
}

TEST_F(InsertURLBox, BrowsesForANameOrALocalPath)
{
    WriteWholeFile("My Page.htm", "");
    TScriptedUser user;
    TInsertURLBox dialog(nullptr, {});
    SetText(&Child<QComboBox>(dialog, "HostCombo"), "host");
    user.WillChooseFile("My Page.htm");
    Click(dialog, "BrowseBtn");
    // The space is escaped and .htm becomes .html, although the file on disk is My Page.htm.
    EXPECT_EQ(dialog.Url(), "host/My%20Page.html");

    user.WillChooseFile("My Page.htm");
    Click(dialog, "IncludeLocalPathCheck");
    Click(dialog, "BrowseBtn");
    // Exactly three slashes may follow "file:", and the host typed earlier is no longer used.
    EXPECT_THAT(dialog.Url(), testing::MatchesRegex("file:///[^/].*/work/My%20Page.html"));
}

TEST_F(InsertURLBox, ReportsAHistoryThatItCannotKeepAndStillGivesTheUrl)
{
    // File permissions do not stop a superuser, for whom the write below would succeed.
    const TOrdinaryUser ordinary;
    WriteWholeFile("URLS.HIS", "old\r\n");
    permissions(TPath("URLS.HIS"), std::filesystem::perms::owner_read);
    TScriptedUser user;
    user.Will([](QDialog& dialog) { TypeKeys(dialog, "\t\thost\r"); });
    TInsertURLBox dialog(nullptr, {});
    ASSERT_TRUE(dialog.ShowModal());
    EXPECT_EQ(dialog.Url(), "host/");
    EXPECT_THAT(user.TakeMessages(), ElementsAre(EndsWith("/URLS.HIS: the file is read-only.")));
    EXPECT_EQ(ReadWholeFile("URLS.HIS"), "old\r\n");
    // One list that cannot be written does not keep the other from being saved.
    EXPECT_EQ(ReadWholeFile("HOSTS.HIS"), "host\r\n");
}

TEST_F(InsertImageBox, BuildsTheTagAsTheFieldsAreTyped)
{
    // SRC is written even when it is empty, while the other attributes are left out.
    EXPECT_EQ(TInsertImageBox(nullptr, "", {}).Tag(), R"(<IMG SRC="">)");

    TScriptedUser user;
    user.Will([](QDialog& dialog) { TypeKeys(dialog, "\t\tA & B\ttop\t50%\t2\t3\t4\t5\r"); });
    // Long enough to show that neither the tag nor its history entry is cut short.
    const std::string source = std::string(40'000, 'x') + ".gif";
    TInsertImageBox dialog(nullptr, source, {});
    ASSERT_TRUE(dialog.ShowModal());
    EXPECT_EQ(dialog.Tag(), "<IMG SRC=\"" + source +
                                R"(" ALT="A & B" ALIGN=top WIDTH=50% HEIGHT=2 BORDER=3 VSPACE=4 HSPACE=5>)");
    EXPECT_EQ(ReadWholeFile("IMAGES.HIS"), dialog.Tag() + "\r\n");
}

TEST_F(InsertImageBox, BrowsesForAPictureAndKeepsTheCaseOfItsName)
{
    std::filesystem::create_directory("Pictures");
    WriteWholeFile("Pictures/Banner.PNG", "");
    TScriptedUser user;
    user.WillChooseFile("Pictures/Banner.PNG");
    const TInsertImageBox dialog(nullptr, "", {});
    Click(dialog, "BrowseButton");
    // Only the name is taken here; the folder "Pictures" is dropped.
    EXPECT_EQ(dialog.Tag(), R"(<IMG SRC="Banner.PNG">)");
}
