/*
 * Drives the page wizard through its own controls and checks the HTML file it leaves on disk. The
 * fixture shows the wizard without running it modally, so a test can fill fields, call Finish more
 * than once and look at the wizard in between. Questions, messages and file choices go to the
 * scripted user, whose answers must be queued before the click that needs them.
 */
#include "app/designers/PageWizDlg.h"
#include "platform/base/FileWriter.h"
#include "tests/support/Limits.h"
#include "tests/support/ScriptedUser.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

class PageWizDlg : public testing::Test {
protected:
    PageWizDlg() { wizard.show(); }

    void Fill(const QString& field, std::string_view text)
    {
        SetText(&Child<QLineEdit>(wizard, field), text);
    }

    /// True when that closes the wizard.
    bool Finish()
    {
        // Five clicks on Next lead from page 1 to page 6. The count is fixed, so a call after a
        // refusal clicks Next five times again, wherever the wizard stands.
        for (int page = 1; page < 6; ++page)
            Click(wizard, "NextButton");
        Click(wizard, "FinishButton");
        return !wizard.isVisible();
    }

    // Declared before the wizard, so that it is built first and destroyed last.
    TScriptedUser user;
    TPageWizDlg wizard{nullptr};
};

} // namespace

TEST_F(PageWizDlg, EveryFieldReachesThePageFromTheKeyboardAlone)
{
    // The five Enters in this string turn five pages, which leaves "home" on the sixth; one more
    // Enter then finishes.
    TypeKeys(wizard, "\rMine\tWelcome\t \t \rme.gif\t\t \rHello\t \rA\ta.htm\tB\tb.htm\tC\tc.htm\rhome");
    EXPECT_EQ(Child<QLabel>(wizard, "PageNumLabel").text(), "6 of 6");
    TypeKeys(wizard, "\r");

    EXPECT_EQ(wizard.result(), QDialog::Accepted);
    EXPECT_EQ(wizard.SavedFile(), "home");
    EXPECT_THAT(user.TakeMessages(),
                ElementsAre("Information: Your Home Page has been saved in the file home"));
    EXPECT_THAT(ReadWholeFile("home"), HasSubstr(JoinLines(SplitLines(R"(<H1 ALIGN=center>Mine</H1>

<H2 ALIGN=center>Welcome</H2>

<!-- This tag specifies an image file to be displayed on the page -->
<P ALIGN=center>
<IMG SRC="me.gif">
</P>

<P ALIGN=center>
<!-- This is a paragraph of text -->
Hello
</P>
<HR>

Here are some links to some other sites on the Internet
<UL>
<!-- These items are in an unordered list -->
  <LI><A HREF="a.htm">A</A>
  <LI><A HREF="b.htm">B</A>
  <LI><A HREF="c.htm">C</A>
</UL>

<HR>)"),
                                                           "\r\n")));
}

TEST_F(PageWizDlg, TheParagraphIsWrappedAsShownButNeverInsideAWord)
{
    // The address comes to 6 + 100 * 4 = 406 characters without a space, and its slashes and
    // hyphens must not be taken as places to break the line.
    std::string words;
    std::string address = "http:/";
    for (int i = 0; i < 100; ++i) {
        words += "word ";
        address += "/a-b";
    }
    Fill("TitleEdit", "Café ☕");
    Fill("SaveBrowseEdit", "page.htm");
    SetLines(&Child<QPlainTextEdit>(wizard, "ParagraphMemo"), {address, std::string(40, '\n'), words});
    ASSERT_TRUE(Finish());

    const std::string page = ReadWholeFile("page.htm");
    // é exists in Latin-1 and is written as its byte E9; ☕ (U+2615) does not, and becomes the
    // decimal reference 9749.
    EXPECT_THAT(page, HasSubstr("<TITLE>Caf\xE9 &#9749;</TITLE>"));
    EXPECT_THAT(page, HasSubstr(address));
    EXPECT_THAT(page, HasSubstr("word word \r\nword word"));
    // Removing the line breaks must give back the typed text, so each wrap keeps the space before
    // it.
    EXPECT_THAT(QString::fromLatin1(page.c_str()).remove("\r\n").toStdString(), HasSubstr(words));
}

TEST_F(PageWizDlg, StaysOpenUntilThePageCanBeWritten)
{
    // Name and title are both empty here, and the name is asked for first.
    EXPECT_FALSE(Finish());
    Fill("SaveBrowseEdit", "missing/page.htm");
    EXPECT_FALSE(Finish());
    Fill("TitleEdit", "Mine");
    EXPECT_FALSE(Finish());
    EXPECT_THAT(user.TakeMessages(),
                ElementsAre("Error: You must specify a file name.", "Error: You must specify a title.",
                            "Error: Unable to write to missing/page.htm: the folder does not exist."));

    WriteWholeFile("page.htm", "old");
    Fill("SaveBrowseEdit", "page.htm");
    user.WillAnswer(QMessageBox::Yes);
    // The write fails after the overwrite was agreed to, and the old content must survive that.
    const TFullDisk disk(100);
    EXPECT_FALSE(Finish());
    EXPECT_EQ(ReadWholeFile("page.htm"), "old");
}

TEST_F(PageWizDlg, AsksBeforeReplacingAFileThatBrowseHasNotAskedAbout)
{
    Fill("TitleEdit", "Mine");
    user.WillChooseFile("page.htm");
    Click(wizard, "SaveBrowseButton");
    // The file did not exist when it was chosen, so that choice does not count as leave to replace
    // it.
    WriteWholeFile("page.htm", "came later");
    user.WillAnswer(QMessageBox::No);
    EXPECT_FALSE(Finish());

    user.WillChooseFile("page.htm").WillAnswer(QMessageBox::Yes);
    Click(wizard, "SaveBrowseButton");
    user.TakeMessages();
    WriteWholeFile("typed.htm", "old");
    Fill("SaveBrowseEdit", "typed.htm");
    user.Will([](QDialog& question) { TypeKeys(question, "\r"); }); // a hasty Enter keeps the file
    EXPECT_FALSE(Finish());
    EXPECT_THAT(user.TakeMessages(), ElementsAre("Confirm: typed.htm already exists.  Overwrite?"));
    EXPECT_EQ(ReadWholeFile("typed.htm"), "old");

    // No answer is queued: the Yes given while browsing still holds for this name, although
    // another was typed in between.
    Fill("SaveBrowseEdit", "page.htm");
    EXPECT_TRUE(Finish());
    EXPECT_THAT(ReadWholeFile("page.htm"), StartsWith("<HTML>\r\n"));
}

TEST_F(PageWizDlg, BrowsingForAnImageTakesItsWayFromThePageInItsOwnCase)
{
    std::filesystem::create_directory("Photos");
    WriteWholeFile("Photos/Me.GIF", "");
    user.WillChooseFile("Photos/Me.GIF");
    Click(wizard, "ImageBrowseButton");
    EXPECT_EQ(Child<QLineEdit>(wizard, "ImageFileNameEdit").text(), "Photos/Me.GIF");
}
