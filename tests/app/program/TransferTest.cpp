/*
 * Checks what the program hands over to other programs and takes in from them: a page tested in a
 * browser, a page saved without its tags, and an RTF file imported. A shell script plays the
 * configured browser and leaves its arguments in a file, while an object registered for file URLs
 * plays the default one. Both the script and the tests use relative names, so they rely on sharing
 * a current directory.
 */
#include "tests/app/program/Program.h"
#include "tests/support/Limits.h"

#include <QDesktopServices>

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

namespace fs = std::filesystem;

namespace {

/// A script that notes its arguments, one on each line.
std::string WriteBrowser(const TPath& path)
{
    // The script renames its finished notes into place, so that whoever waits for heard never
    // reads half of them.
    WriteWholeFile(path, "#!/bin/sh\nprintf '%s\\n' \"$@\" >heard.part && mv heard.part heard\n");
    permissions(path, fs::perms::owner_all);
    return absolute(path).string();
}

TStrings BrowserArguments()
{
    EXPECT_TRUE(QTest::qWaitFor([] { return FileExists("heard"); }, 30'000));
    return SplitLines(ReadWholeFile("heard"));
}

/// Stands in for the desktop's default browser.
class TDefaultBrowser : public QObject {
    Q_OBJECT

public:
    // Qt calls the handler by its name, so Open must stay invokable under the name given here, and
    // the destructor must withdraw it before the object goes.
    TDefaultBrowser() { QDesktopServices::setUrlHandler("file", this, "Open"); }
    ~TDefaultBrowser() override { QDesktopServices::unsetUrlHandler("file"); }

    Q_INVOKABLE void Open(const QUrl& url) { opened.push_back(url.toLocalFile().toStdString()); }

    TStrings opened;
};

// Has characters that mean something to a shell or in a URL, so that a missing quote or escape
// shows.
const TPath AwkwardFolder = "A b#;$(x):c";

} // namespace

TEST(TestDocument, StartsTheProgramOnACopyAndLeavesTheDocumentAsItWas)
{
    TProgram program("[Setup]\nTestProgram=" + WriteBrowser("my browser"));
    fs::create_directory(AwkwardFolder);
    WriteWholeFile("precious", "mine");
    // The copy's name is already a link to another file; the copy must take the link's place, not
    // be written through it.
    fs::create_symlink(fs::absolute("precious"), AwkwardFolder / "$$TEMP$$.HT3");
    TMDIChild& document = program.Open(AwkwardFolder / "PAGE.HT3", "old\n");
    program.Type("new ");
    program.Run("TestButton");

    EXPECT_THAT(BrowserArguments(), ElementsAre("file://" + fs::current_path().string() +
                                                "/A%20b%23%3B$%28x%29%3Ac/$$TEMP$$.HT3"));
    EXPECT_EQ(ReadWholeFile(AwkwardFolder / "$$TEMP$$.HT3"), "new old\n");
    EXPECT_EQ(ReadWholeFile("precious"), "mine");

    // Typing and undoing leads back to the text that was tested, which must still count as
    // unsaved.
    program.Type("x");
    program.Run("Undo1");
    EXPECT_TRUE(document.IsModified());
    program.Run("FileSaveItem");
    EXPECT_EQ(ReadWholeFile(AwkwardFolder / "PAGE.HT3"), "new old\n");
}

TEST(TestDocument, APageThatHasComeToDeclareUtf8IsCopiedAsUtf8)
{
    TProgram program("[Setup]\nTestProgram=" + WriteBrowser("browser"));
    // In the file é is the one byte E9; the declaration typed next turns it into C3 A9 in the
    // copy, and in the page only once that is saved.
    program.Open("page.htm", "caf\xE9\n");
    program.Type("<meta charset=utf-8>");
    program.Run("TestButton");
    BrowserArguments();
    EXPECT_EQ(ReadWholeFile("$$TEMP$$.htm"), "<meta charset=utf-8>caf\xC3\xA9\n");
    EXPECT_EQ(ReadWholeFile("page.htm"), "caf\xE9\n");
    EXPECT_EQ(program.Panel("ModifiedPanel"), "Modified");
    program.Run("FileSaveItem");
    EXPECT_EQ(ReadWholeFile("page.htm"), "<meta charset=utf-8>caf\xC3\xA9\n");
}

TEST(TestDocument, TheProgramMayBeACommandWithArguments)
{
    TProgram program("[Setup]\nTestProgram=" + WriteBrowser("browser") + " --new-tab");
    program.form.NewEditorWindow("Untitled");
    program.Run("TestHTMLDocument1");
    EXPECT_THAT(BrowserArguments(), ElementsAre("--new-tab", EndsWith("/work/$$TEMP$$.HTM")));
}

TEST(TestDocument, FallsBackOnTheDefaultBrowserOrSaysWhyNot)
{
    fs::create_directory(AwkwardFolder);
    const std::string copy = absolute(AwkwardFolder / "$$TEMP$$.htm").string();
    // Settings, room on the disk, messages, files opened by the default browser. The five bytes of
    // the page fit in 1000 but not in 2.
    const std::tuple<const char*, size_t, TStrings, TStrings> cases[] = {
        {"", 1000, {"Error: Test program not configured.  Choose Options|Setup."}, {}},
        {"TestProgram=/no/such", 1000, {"Error: Error running /no/such"}, {}},
        {"TestProgram=/no/such\nNetscapeDDE=1", 1000, {}, {copy}},
        {"TestProgram=/no/such\nNetscapeDDE=1",
         2,
         {"Error: Unable to write to " + copy + ": the file would be larger than the system allows."},
         {}},
    };
    for (const auto& [settings, room, messages, opened] : cases) {
        const TDefaultBrowser browser;
        TProgram program(std::string("[Setup]\n") + settings);
        program.Open(AwkwardFolder / "page.htm", "text\n");
        {
            const TFullDisk disk(room);
            program.Run("TestHTMLDocument1");
        }
        EXPECT_EQ(program.user.TakeMessages(), messages);
        EXPECT_EQ(browser.opened, opened);
    }
}

TEST(SaveWithoutTags, AsksBeforeOverwritingAndRefusesTheDocumentsOwnFile)
{
    TProgram program;
    const std::string page = "<P>a &lt; b</P>\n<!-- c -->x>y\n";
    program.Open("page.htm", page);
    WriteWholeFile("plain.txt", "theirs");
    fs::create_symlink("page.htm", "link.txt");

    // The link leads to the page itself and is refused without a question, so the one No is left
    // for plain.txt.
    program.user.WillChooseFile("link.txt").WillChooseFile("plain.txt").WillAnswer(QMessageBox::No);
    program.Run("SavewithoutHTMLTags1");
    program.Run("SavewithoutHTMLTags1");
    EXPECT_THAT(program.user.TakeMessages(), ElementsAre(HasSubstr("own file"), HasSubstr("Overwrite?")));
    EXPECT_EQ(ReadWholeFile("page.htm"), page);
    EXPECT_EQ(ReadWholeFile("plain.txt"), "theirs");

    program.user.WillChooseFile("plain.txt").WillAnswer(QMessageBox::Yes);
    program.Run("SavewithoutHTMLTags1");
    EXPECT_EQ(program.Text(), "a &lt; b\nx>y");
}

TEST(ImportRtf, OpensTheResultOrSaysWhatWasWrong)
{
    TProgram program;
    WriteWholeFile("cut.rtf", R"({\rtf1 {\b Hel)");
    WriteWholeFile("whole.rtf", R"({\rtf1 {\b Hello}})");
    program.user.WillChooseFile("cut.rtf").WillChooseFile("whole.rtf");
    program.Run("OpenRTFFile1");
    program.Run("OpenRTFFile1");

    EXPECT_THAT(program.user.TakeMessages(), ElementsAre(HasSubstr("cut.rtf: it ends too soon")));
    // The cut file lacks its closing braces; it must open no window, so a single caption is left.
    EXPECT_THAT(program.Captions(), ElementsAre("Untitled"));
    EXPECT_TRUE(program.form.ActiveDocument()->IsModified());
    EXPECT_THAT(program.Text(), HasSubstr("<BODY>\n<B>Hello</B>"));
    EXPECT_FALSE(FileExists("$$$.rtf"));
}

#include "TransferTest.moc"
