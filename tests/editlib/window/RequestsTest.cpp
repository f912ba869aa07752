/*
 * Drives the edit window by the requests that a host program sends and checks return values,
 * caret, clipboard and the bytes of saved files. Apart from the count of windows, the tests build
 * a THost, change its text with Send or SendText and read the result with Saved(). Saved() really
 * saves, so it also clears the dirty flag and ends what can be undone; checks of either have to
 * come first. Answers for a dialog are given to TScriptedUser before the request that opens it,
 * and the messages are read afterwards.
 */
#include "platform/base/FileWriter.h"
#include "tests/editlib/window/Host.h"
#include "tests/support/Limits.h"

#include <QClipboard>
#include <QGuiApplication>

using testing::ElementsAre;
using testing::HasSubstr;

TEST(EditWindow, ThereAreTwentyFour)
{
    QWidget host;
    std::vector<HWND> windows;
    // Null is the sign that no more windows can be had, and the only thing that ends this loop.
    while (const HWND window = CreateDLLEditWindow(&host))
        windows.push_back(window);
    ASSERT_EQ(windows.size(), 24u);

    // A second free of the same window, a null handle and a widget that is no edit window must
    // change nothing. So one place of the 24 is open again: the next creation succeeds and the one
    // after it fails.
    for (const HWND window : {windows[3], windows[3], HWND(), &host})
        FreeDLLEditWindow(window);
    EXPECT_NE(CreateDLLEditWindow(&host), nullptr);
    EXPECT_EQ(CreateDLLEditWindow(&host), nullptr);
}

TEST(EditWindow, EditsUndoesAndSaves)
{
    const THost host("a\r\nb\r\nc\r\nd\r\n");
    EXPECT_EQ(host.Send(EDITDLL_EDITUNDO), 0);
    host.Send(EDITDLL_LineChange, 9);
    host.Send(EDITDLL_LineChange, 0xFFFE);
    // The \7 marks where the caret goes. The opening tag takes 3 columns and the word 4, hence
    // column 7 below.
    host.SendText(EDITDLL_WrapTags, "<B>\7</B>");
    host.SendText(EDITDLL_Insert, "bold");
    EXPECT_EQ(host.caret, QPoint(7, 1));
    host.Send(EDITDLL_EDITCLEAR);
    // This takes back the clear alone, as the saved text still has the inserted word.
    EXPECT_EQ(host.Send(EDITDLL_EDITUNDO), 1);
    EXPECT_EQ(host.Send(EDITDLL_GetDirtyFlag), 1);
    EXPECT_EQ(host.Saved(), "a\r\n<B>bold</B>b\r\nc\r\nd\r\n");
    EXPECT_EQ(host.Send(EDITDLL_GetDirtyFlag), 0);
    EXPECT_EQ(host.Send(EDITDLL_EDITUNDO), 0);

    TScriptedUser user;
    user.WillChooseFile("unix.htm");
    host.Send(EDITDLL_FILESETUNIXMODE);
    host.Send(EDITDLL_FILESAVEAS);
    EXPECT_EQ(ReadWholeFile("unix.htm"), "a\n<B>bold</B>b\nc\nd\n");

    EXPECT_EQ(host.Send(EDITDLL_FILECLOSE), 1);
    EXPECT_FALSE(host.edit->isVisible());
}

TEST(EditWindow, AFailedSaveChangesNothing)
{
    const THost host("old\n");
    host.SendText(EDITDLL_Insert, std::string(200, 'x'));
    std::string failure;
    {
        // The 200 inserted characters alone exceed this limit. The block keeps it to the one save
        // that must fail.
        const TFullDisk disk(100);
        EXPECT_EQ(SendMessage(host.edit, EDITDLL_FILESAVE, 0, reinterpret_cast<LPARAM>(&failure)), 0);
    }
    EXPECT_THAT(failure, testing::StartsWith("Unable to write to page.htm: the file would be larger"));
    host.SendText(EDITDLL_SetFileName, "");
    failure.clear();
    EXPECT_EQ(SendMessage(host.edit, EDITDLL_FILESAVE, 0, reinterpret_cast<LPARAM>(&failure)), 0);
    EXPECT_EQ(failure, "");
    EXPECT_EQ(ReadWholeFile("page.htm"), "old\n");
    EXPECT_EQ(host.Send(EDITDLL_GetDirtyFlag), 1);
    EXPECT_EQ(host.Send(EDITDLL_EDITUNDO), 1);
}

TEST(EditWindow, APartlyReadFileIsOverwrittenOnlyAfterAYes)
{
    TScriptedUser user;
    const std::string whole(20000, '\n');
    const THost host(whole);
    EXPECT_THAT(user.TakeMessages(), ElementsAre("Error: File is too big."));

    // Neither a save under another name, nor another name for the same file, lifts the protection.
    host.SendText(EDITDLL_SetFileName, "copy.htm");
    // Another file is not in danger, so this save asks nothing; the link below leads back to the
    // partly read file and does ask.
    EXPECT_EQ(host.Send(EDITDLL_FILESAVE), 1);
    std::filesystem::create_symlink("page.htm", "link.htm");
    host.SendText(EDITDLL_SetFileName, "link.htm");
    user.WillAnswer(QMessageBox::No);
    std::string failure;
    EXPECT_EQ(SendMessage(host.edit, EDITDLL_FILESAVE, 0, reinterpret_cast<LPARAM>(&failure)), 0);
    EXPECT_EQ(failure, "") << "declined, and nothing failed";
    EXPECT_EQ(ReadWholeFile("page.htm"), whole);

    user.WillAnswer(QMessageBox::Yes);
    EXPECT_EQ(host.Saved().size(), 16200u);
    // One Yes is enough: this save asks no more, so the two questions listed below are the
    // declined one and the accepted one.
    EXPECT_EQ(host.Send(EDITDLL_FILESAVE), 1);
    EXPECT_THAT(user.TakeMessages(), ElementsAre(HasSubstr("Only a part"), HasSubstr("Only a part")));
}

TEST(EditWindow, TheHostMayFreeItDuringAReport)
{
    THost host;
    WriteWholeFile("long.htm", std::string(500, '\n'));
    // The window is freed from inside its own request, which must then return 0 without using it
    // again.
    host.onReport = [&](const TMessage&) { FreeDLLEditWindow(host.edit); };
    EXPECT_EQ(host.SendText(EDITDLL_OpenFile, "long.htm"), 0);
}

TEST(EditWindow, TheWrapColumnFollowsTheLastRealSize)
{
    WriteSettings("[Setup]\nWordWrap=1\n");
    THost host;
    const int columns = host.Viewport()->width() / host.Cell().width() - 2;
    QWidget other;
    other.show();
    CreateDLLEditWindow(&other);

    // With 80 columns the word has 78 letters, and the space and x fill the line exactly. The y
    // would be the 81st, so the break comes before the last word and the space stays behind.
    const std::string word(columns - 2, 'x');
    host.SendText(EDITDLL_Insert, word);
    host.SendText(EDITDLL_Insert, " x");
    EXPECT_EQ(host.Saved(), word + " x\n");
    host.SendText(EDITDLL_Insert, "y");
    EXPECT_EQ(host.Saved(), word + " \nxy\n");
}

// The break that word wrap puts in front of an inserted word is an undo step of its own, taken back first.
TEST(EditWindow, UndoTakesAWrapBreakBeforeTheText)
{
    WriteSettings("[Setup]\nWordWrap=1\n");
    THost host;
    const int columns = host.Viewport()->width() / host.Cell().width() - 2;
    const std::string word(columns - 2, 'x');
    host.SendText(EDITDLL_Insert, word + " y");
    host.SendText(EDITDLL_Insert, "z");
    EXPECT_EQ(host.Send(EDITDLL_EDITUNDO), 1);
    // With 80 columns the space is at column 78 and the y at 79, so the caret is back where the
    // break was, and the z is still there for the second undo.
    EXPECT_EQ(host.caret, QPoint(columns - 1, 0));
    EXPECT_EQ(host.Send(EDITDLL_EDITUNDO), 1);
    EXPECT_EQ(host.Saved(), word + " y\n");
}

// Word wrap counts what shows as characters: a letter with its accent is one, on reading and on typing.
TEST(EditWindow, TheWrapColumnCountsClusters)
{
    WriteSettings("[Setup]\nWordWrap=1\n");
    THost host;
    const int columns = host.Viewport()->width() / host.Cell().width() - 2;
    // With 80 columns this is 78 clusters but 153 characters and 228 bytes. A count of either
    // would break the line too early, and the space after ab gives it a place to do so.
    std::string word = "ab ";
    for (int i = 0; i < columns - 5; ++i)
        word += "e\xCC\x81";
    WriteWholeFile("accents.htm", word + " x\n");
    host.SendText(EDITDLL_OpenFile, "accents.htm");
    host.SendText(EDITDLL_SetFileName, "page.htm");
    EXPECT_EQ(host.Saved(), word + " x\n");
    host.Press(Qt::Key_End);
    host.SendText(EDITDLL_Insert, "y");
    EXPECT_EQ(host.Saved(), word + " \nxy\n");
}

TEST(EditWindow, UsesTheDesktopsClipboard)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    const THost host("caf\xE9\r\n\x80\r\n");
    clipboard->clear();
    for (const unsigned request : {EDITDLL_EDITCUT, EDITDLL_EDITCOPY, EDITDLL_EDITPASTE, EDITDLL_EDITDELETE})
        EXPECT_EQ(host.Send(request), 0);

    host.Send(EDITDLL_EDITSELECTALL);
    EXPECT_EQ(host.Send(EDITDLL_EDITCUT), 1);
    EXPECT_EQ(clipboard->text(), "café\n€");
    clipboard->setText("é\r\nЖ");
    EXPECT_EQ(host.Send(EDITDLL_EDITPASTE), 1);
    // The page is Windows-1252: é fits in one byte, while Ж has no place there and becomes a
    // numeric entity.
    EXPECT_EQ(host.Saved(), "\xE9\r\n&#1046;\r\n");
}

TEST(EditWindow, RefusesToCutTooMuch)
{
    TScriptedUser user;
    const auto repeated = [](std::string_view text, int count) {
        std::string all;
        for (int i = 0; i < count; ++i)
            all += text;
        return all;
    };
    // The limit counts bytes, as the help says, so in a UTF-8 page a euro sign takes three of them.
    const std::pair<std::string, int> cases[] = {
        {std::string(16377, 'x'), 1},
        {std::string(16378, 'x'), 0},
        {repeated("€", 5459), 1},
        {repeated("€", 5460), 0},
    };
    // With one byte for a line break, 1 + 1 + 16377 + 1 + 3 = 16383 bytes can be cut and 16384
    // cannot. 5459 euro signs are the same 16377 bytes. A refused cut must leave the page
    // unchanged.
    for (const auto& [middle, isCut] : cases) {
        const THost host("a\n" + middle + "\nend\n");
        host.Send(EDITDLL_EDITSELECTALL);
        EXPECT_EQ(host.Send(EDITDLL_EDITCUT), isCut) << middle.size();
        EXPECT_EQ(host.Send(EDITDLL_GetDirtyFlag), isCut);
    }
    EXPECT_THAT(user.TakeMessages(), ElementsAre("Error: Text is too large for the clipboard",
                                                 "Error: Text is too large for the clipboard"));
}
