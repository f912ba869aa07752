/*
 * Runs the commands of the File menu against real files, with a scripted user who answers the
 * dialogs. Answers are queued before the command that needs them and are used in that order, so a
 * queue also states which questions come and when. TakeMessages then gives the messages shown
 * since it was last called, which is how the tests prove that a question was not asked. Failures
 * are real ones: limits on memory and file size, removed folders and changed permissions.
 */
#include "tests/app/program/Program.h"
#include "tests/support/Limits.h"

#include <QProcess>

using namespace std::literals;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

std::string Full(const TPath& name)
{
    return absolute(name).string();
}

QStringList EntriesAfterExit(const TMainForm& form)
{
    const QList<QAction*> items = Child<QMenu>(form, "File1").actions();
    QStringList entries;
    // Starts after the exit item, where the recent files stand, and reduces each path to its file
    // name so that the result does not depend on the folder.
    for (const QAction* item : items.mid(items.indexOf(&Child<QAction>(form, "FileExitItem")) + 1))
        entries << (item->isSeparator() ? "-" : QFileInfo(item->text()).fileName());
    return entries;
}

/// The text of the PDF that printing the active document to a file gives.
QString PrintedText(TProgram& program)
{
    program.user.Will([](QDialog& dialog) {
        auto& printers = Child<QComboBox>(dialog, "printers");
        printers.setCurrentIndex(printers.count() - 1); // "Print to File"
        SetText(&Child<QLineEdit>(dialog, "filename"), Full("out.pdf"));
        dialog.accept();
    });
    program.Run("Print1");

    QProcess reader;
    // The last argument, "-", sends the text to standard output instead of a file.
    reader.start("pdftotext", {"-layout", "out.pdf", "-"});
    EXPECT_TRUE(reader.waitForFinished());
    return QString::fromUtf8(reader.readAllStandardOutput());
}

} // namespace

TEST(FileMenu, NewLeavesTheCaretInTheBody)
{
    TProgram program;
    // The first New is cancelled and must open no window; the second gets its title and is
    // accepted with Enter.
    program.user.WillCancel().Will([](QDialog& dialog) {
        Click(dialog, "AuthorCheckBox");
        TypeKeys(dialog, "My Page\r");
    });
    program.Run("NewButton");
    program.Run("NewButton");
    program.Type("Hello");
    EXPECT_THAT(program.Captions(), ElementsAre("Untitled"));
    EXPECT_EQ(program.Text(),
              "<html>\n<head>\n<title>My Page</title>\n</head>\n\n<body>\nHello\n</body>\n</html>\n");
}

TEST(FileMenu, ATemplateIsInsertedAndNeverSavedOver)
{
    TProgram program;
    WriteWholeFile("start.htt", "<HTML>");
    // The first file is the template. The second answers the Save As that a plain Save brings up,
    // since the new document has no file of its own yet, and "page" gains ".htm".
    program.user.WillChooseFile("start.htt").WillChooseFile("page");
    program.Run("NewwithDocumentTemplate1");
    program.Run("FileSaveItem");
    EXPECT_EQ(ReadWholeFile("page.htm"), "\r\n<HTML>\r\n");
    EXPECT_THAT(program.Captions(), ElementsAre(Full("page.htm")));
}

TEST(FileMenu, RecentFilesSurviveTheExit)
{
    const TPath folder = std::string(200, 'd');
    create_directory(folder);
    {
        // The empty first entry is passed over, and the two others are listed without a separator
        // above them.
        TProgram program("[Recent Files]\n1=\n2=/old/two.htm\n3=/old/three.htm\n");
        EXPECT_EQ(EntriesAfterExit(program.form), QStringList({"two.htm", "three.htm"}));
        program.form.close();
    }
    {
        TProgram program;
        // The same file is opened twice and is listed twice, so with "two.htm" the four places are
        // taken and "three.htm" falls off the end.
        for (const char* name : {"a.htm", "Ж&b.htm", "a.htm"}) {
            WriteWholeFile(folder / name, name);
            program.user.WillChooseFile(folder / name);
            program.Run("FileOpenItem");
        }
        program.form.close();
    }
    TProgram program;
    // The ampersand is doubled because Qt takes a single one in a menu text as the mark of a
    // shortcut letter.
    EXPECT_EQ(EntriesAfterExit(program.form), QStringList({"-", "a.htm", "Ж&&b.htm", "a.htm", "two.htm"}));
    // The third item from the end is the file with the ampersand; each file holds its own name, so
    // the text shows which one was opened.
    Child<QMenu>(program.form, "File1").actions().rbegin()[2]->trigger();
    EXPECT_EQ(program.Text(), "Ж&b.htm");
}

TEST(FileMenu, AUtf16OrUtf32FileIsNeitherOpenedNorWritten)
{
    // With a byte order mark, and without one, whatever the first line holds: a curly quote, a Cyrillic
    // title, Greek in UTF-32.
    const std::pair<std::string, std::string> cases[] = {
        {"\xFF\xFE<\0p\0>\0\r\0\n\0"s, "UTF-16"},        {"<\0p\0>\0\r\0\n\0"s, "UTF-16"},
        {"\x1C\x20x\0\x1D\x20\n\0"s, "UTF-16"},          {"\x04\x1F\x04\x40\x04\x38\0\n"s, "UTF-16"},
        {"\0\0\x03\xA9\0\0\x03\xB1\0\0\0\n"s, "UTF-32"},
    };
    for (const auto& [wide, form] : cases) {
        WriteWholeFile("wide.htm", wide);
        TProgram program;
        program.user.WillChooseFile("wide.htm");
        program.Run("FileOpenItem");
        const std::string refusal = "Error: " + Full("wide.htm") + " is a " + form +
                                    " file.  Vornik Pro edits UTF-8 and Windows-1252 files only.";
        EXPECT_THAT(program.user.TakeMessages(), ElementsAre(refusal));
        EXPECT_THAT(program.Captions(), ElementsAre());
        EXPECT_THAT(EntriesAfterExit(program.form), ElementsAre());

        program.Open("page.htm", "mine\n");
        program.user.WillChooseFile("wide.htm");
        // Inserting meets the same refusal as opening, and must leave the document already open as
        // it was.
        program.Run("InsertFile1");
        EXPECT_THAT(program.user.TakeMessages(), ElementsAre(HasSubstr("is a " + form + " file")));
        EXPECT_EQ(program.Panel("ModifiedPanel"), "");
        EXPECT_EQ(program.Text(), "mine");
        EXPECT_EQ(ReadWholeFile("wide.htm"), wide);
    }
}

TEST(FileMenu, AFileWhoseFirstLineIsTooBigToHoldIsNotOpened)
{
    constexpr std::uintmax_t oneGigabyte = std::uintmax_t{1} << 30;
    WriteWholeFile("big.htm", "<p>");
    // No line end follows "<p>", so the first line is the whole gigabyte, far beyond the 200 MiB
    // given to the limit below.
    std::filesystem::resize_file("big.htm", oneGigabyte); // sparse: it takes no room
    TProgram program;
    program.user.WillChooseFile("big.htm");
    {
        // A document reads a part of the file before it knows, and gives all of that back.
        const TMemoryLimit limit(200 << 20);
        program.Run("FileOpenItem");
    }
    // Checked after the block, when the limit has been lifted and the test itself has memory to
    // work with.
    EXPECT_THAT(program.user.TakeMessages(), ElementsAre("Error: File is too big."));
    EXPECT_THAT(program.Captions(), ElementsAre());
    EXPECT_THAT(EntriesAfterExit(program.form), ElementsAre());
    EXPECT_EQ(std::filesystem::file_size("big.htm"), oneGigabyte);
}

TEST(FileMenu, ASaveAsThatFailsOrIsDeclinedKeepsTheOldName)
{
    TProgram program;
    program.Open("page.htm", "text\r\n");
    WriteWholeFile("taken.htm", "theirs");
    // The first Save As uses up "taken.htm" and the No; "full.htm" is left for the second.
    program.user.WillChooseFile("taken.htm").WillAnswer(QMessageBox::No).WillChooseFile("full.htm");
    program.Run("SaveAsUnix1");
    {
        // Two bytes are too few for the five of "text\n", so the write fails, and the half-made
        // file must not stay behind.
        const TFullDisk disk(2);
        program.Run("SaveAsUnix1");
    }
    EXPECT_THAT(program.user.TakeMessages(),
                ElementsAre("Confirm: " + Full("taken.htm") + " already exists.  Overwrite?",
                            "Error: Unable to write to " + Full("full.htm") +
                                ": the file would be larger than the system allows."));
    EXPECT_EQ(program.Panel("ModifiedPanel"), "UNIX File");

    // The save goes to page.htm under its old name, but the choice of UNIX line ends has held:
    // "\r\n" is now "\n".
    program.Press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(ReadWholeFile("page.htm"), "text\n");
    EXPECT_EQ(ReadWholeFile("taken.htm"), "theirs");
    EXPECT_FALSE(FileExists("full.htm"));
}

TEST(FileMenu, AFailedSaveSaysWhyBeforeItAsksForAName)
{
    namespace fs = std::filesystem;
    const struct {
        const char* path;
        std::function<void(TScriptedUser&)> spoil;
        const char* reason; ///< or, after the name, why it is refused
    } cases[] = {
        {"page.htm", [](TScriptedUser&) { fs::permissions("page.htm", fs::perms(0444)); },
         "the file is read-only"},
        {"gone/page.htm", [](TScriptedUser&) { fs::remove_all("gone"); }, "the folder does not exist"},
        {"page.htm",
         [](TScriptedUser& user) {
             fs::remove("page.htm");
             fs::create_directory("page.htm");
             user.WillAnswer(QMessageBox::Yes); // to "has changed since it was opened"
         },
         " is a folder, not a file."},
        {"page.htm",
         [](TScriptedUser&) {
             // Lowers the soft limit to one byte and leaves the hard one open, since a process
             // without privileges could not raise a lowered hard limit again.
             setrlimit(RLIMIT_FSIZE, std::array{rlimit{1, RLIM_INFINITY}}.data());
         },
         "the file would be larger than the system allows"},
    };
    for (const auto& [path, spoil, reason] : cases) {
        // Each failure is met both by Ctrl+S and by closing with Ctrl+F4, where a Yes to the
        // question about saving leads to the same write.
        for (const bool closing : {false, true}) {
            const TFullDisk limitPutBack(1 << 20); // whatever limit a row sets goes with this
            // Made anew on each pass, because one of the rows removes it.
            fs::create_directory("gone");
            TProgram program;
            program.Open(path, "old\n");
            program.Type("new ");
            if (closing)
                program.user.WillAnswer(QMessageBox::Yes);
            // Comes after the file is open and after the Yes for closing is queued: the folder row
            // adds an answer of its own, to a question that is asked later.
            spoil(program.user);
            const std::string error = reason[0] == ' '
                                          ? "Error: " + Full(path) + reason
                                          : "Error: Unable to write to " + Full(path) + ": " + reason + ".";
            program.user.Will([&](QDialog& saveAs) {
                // Read while Save As is open, which proves that the error was shown before it and
                // not after.
                EXPECT_THAT(program.user.TakeMessages(), testing::Contains(error)) << "before Save As";
                saveAs.reject();
            });
            program.Press(closing ? Qt::Key_F4 : Qt::Key_S, Qt::ControlModifier);
            EXPECT_THAT(program.Captions(), ElementsAre(path)) << "still open";
            program.user.WillAnswer(QMessageBox::No);
            program.form.close();
            fs::remove_all("page.htm");
        }
    }
}

TEST(FileMenu, AFailedSaveOfALinkedFileIsNoChangeMadeElsewhere)
{
    TProgram program;
    program.Open("page.htm", "old\n");
    // Both names lead to one file, so link.htm shows whether a save writes into that file or puts
    // a new one in its place.
    std::filesystem::create_hard_link("page.htm", "link.htm");
    program.Type("new ");
    program.user.WillCancel();
    {
        // The new text, "new old\n", has eight bytes and cannot fit in four, while the old
        // four-byte text can be put back.
        const TFullDisk disk(4);
        program.Press(Qt::Key_S, Qt::ControlModifier);
    }
    EXPECT_EQ(ReadWholeFile("link.htm"), "old\n");
    program.Press(Qt::Key_S, Qt::ControlModifier);
    // One message for two saves: putting the old text back must not make the second save ask about
    // a change made elsewhere.
    EXPECT_THAT(program.user.TakeMessages(), ElementsAre(HasSubstr("larger than the system allows")));
    EXPECT_EQ(ReadWholeFile("link.htm"), "new old\n");
}

TEST(FileMenu, ADeclinedSaveOverAPartlyReadFileSaysNothingMore)
{
    const std::string whole(20000, '\n');
    WriteWholeFile("big.htm", whole);
    std::filesystem::create_symlink("big.htm", "link.htm");
    TProgram program;
    program.form.OpenInNewWindow("big.htm");
    // The symbolic link leads to the same file under another name, so the warning about the part
    // that was read has to come for it as well.
    for (const char* name : {"big.htm", "link.htm"}) {
        program.user.WillChooseFile(name).WillAnswer(QMessageBox::Yes).WillAnswer(QMessageBox::No);
        program.Run("FileSaveAsItem");
    }
    EXPECT_THAT(program.user.TakeMessages(),
                ElementsAre("Error: File is too big.", HasSubstr("already exists"),
                            HasSubstr("Only a part of"), HasSubstr("already exists"),
                            HasSubstr("Only a part of")));
    // Compared inside EXPECT_TRUE so that a failure does not print 20000 lines.
    EXPECT_TRUE(ReadWholeFile("big.htm") == whole);
    EXPECT_THAT(program.Captions(), ElementsAre("big.htm"));
}

TEST(FileMenu, ASaveAsksBeforeItWritesOverChangesMadeElsewhere)
{
    const std::string question =
        "Warning: " + Full("page.htm") + " has changed since it was opened.  Overwrite it?";
    TProgram program;
    TMDIChild& first = program.Open("page.htm", "old\n");
    // Both windows read the file before either saves, so each takes "old\n" as its last known
    // state.
    program.form.OpenInNewWindow("page.htm");
    TMDIChild& second = *program.form.ActiveDocument();

    // The same file in two windows: the later save asks, and No leaves the file and the document alone.
    first.InsertText("1 ");
    EXPECT_TRUE(first.Save());
    second.InsertText("2 ");
    program.user.WillAnswer(QMessageBox::No);
    EXPECT_FALSE(second.Save());
    EXPECT_EQ(ReadWholeFile("page.htm"), "1 old\n");
    EXPECT_TRUE(second.IsModified());
    program.user.WillAnswer(QMessageBox::Yes);
    EXPECT_TRUE(second.Save());
    EXPECT_EQ(ReadWholeFile("page.htm"), "2 old\n");
    // Two questions for three saves: the first window's save found the file as it had read it and
    // asked nothing.
    EXPECT_THAT(program.user.TakeMessages(), ElementsAre(question, question));

    // Another program's change; a Save As over the document's own file asks the same.
    WriteWholeFile("page.htm", "theirs\n");
    second.InsertText("3 ");
    program.user.WillChooseFile("page.htm").WillAnswer(QMessageBox::No);
    program.Run("FileSaveAsItem");
    EXPECT_EQ(ReadWholeFile("page.htm"), "theirs\n");
    EXPECT_THAT(program.user.TakeMessages(), ElementsAre(question));

    // The test copy is written whatever has become of it, and writing it is no change to the file itself.
    program.user.WillAnswer(QMessageBox::Yes);
    EXPECT_TRUE(second.Save());
    for (int run = 0; run < 2; ++run) {
        second.InsertText("4 ");
        program.Run("TestHTMLDocument1");
        // Changes the copy behind the program's back, so the second run writes over something it
        // did not leave there. The messages below hold no question about it, nor one for the save
        // that follows.
        WriteWholeFile("$$TEMP$$.htm", "the browser's");
    }
    EXPECT_TRUE(second.Save());
    EXPECT_THAT(program.user.TakeMessages(),
                ElementsAre(question, HasSubstr("Test program not configured"), HasSubstr("not configured")));
}

TEST(FileMenu, ClosingAsksAboutEachModifiedDocument)
{
    TProgram program;
    for (const char* name : {"a.htm", "b.htm", "c.htm"})
        program.Open(name, "").InsertText(name);
    program.form.NewEditorWindow("Untitled").InsertText("new");

    // One Cancel stops the exit, and closes nothing.
    program.user.WillAnswer(QMessageBox::No).WillAnswer(QMessageBox::Cancel);
    program.Run("FileExitItem");
    EXPECT_TRUE(program.form.isVisible());
    EXPECT_THAT(program.user.TakeMessages(),
                testing::Contains("Warning: \"b.htm\" has changed.  Save this file?"));

    // Here a Cancel keeps just its own document: a.htm closes unsaved, b.htm stays, and c.htm is
    // saved and closed. Untitled gets a Yes, but its Save As is cancelled, so it stays too.
    program.user.WillAnswer(QMessageBox::No).WillAnswer(QMessageBox::Cancel).WillAnswer(QMessageBox::Yes);
    program.user.WillAnswer(QMessageBox::Yes).WillCancel();
    program.Run("CloseAll1");
    EXPECT_THAT(program.Captions(), ElementsAre("b.htm", "Untitled"));
    EXPECT_EQ(ReadWholeFile("a.htm"), "");
    EXPECT_EQ(ReadWholeFile("c.htm"), "c.htm\n");
}

TEST(FileMenu, PrintsEveryCharacterOfEveryLine)
{
    std::string longLine;
    // Makes one word of 590 characters with no space to break at, so it must be broken across
    // printed lines without losing a character.
    for (int i = 0; i < 100; ++i)
        longLine += "word" + std::to_string(i);
    TProgram program;
    // The hundred line ends push "end" onto a second page, and the unsaved "new" shows that the
    // text in the window is printed rather than the file.
    program.Open("page.htm", "<P>caf\xE9\t&amp;\n" + longLine + std::string(100, '\n') + "end\n")
        .InsertText("new");
    QString printed = PrintedText(program);
    // pdftotext ends each page with a form feed, so two of them mean two pages.
    EXPECT_EQ(printed.count(u'\f'), 2);
    // Dropping all white space joins the broken pieces of the long line again, which leaves just
    // the characters and their order to compare.
    EXPECT_EQ(printed.simplified().remove(u' ').toStdString(), "new<P>café&amp;" + longLine + "end");

    // The first document held a Windows-1252 byte; this one is UTF-8, with letters that the other
    // encoding does not have.
    program.Open("utf8.htm", "<P>caf\xC3\xA9 \xD0\x96\xCE\xBB \xE2\x82\xAC\n");
    EXPECT_EQ(PrintedText(program).simplified().toStdString(), "<P>café Жλ €");
}
