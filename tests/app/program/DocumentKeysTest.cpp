/*
 * Sends keys and menu commands to a running program and compares the document's text and the
 * status bar with the result. Settings are handed to TProgram as it is built, so they are in force
 * before a document opens. ModifiedPanel is the main witness: it shows the count of lines read
 * until the text changes, then "Modified", and goes blank after a save.
 */
#include "tests/app/program/Program.h"

using testing::ElementsAre;

TEST(DocumentKeys, TypingShowsInTheStatusBarAndEnablesSave)
{
    TProgram program;
    program.Open("page.htm", std::string(250, '\n'));
    EXPECT_EQ(program.Panel("ModifiedPanel"), "250 lines");
    EXPECT_FALSE(program.IsEnabled("FileSaveItem"));

    program.Type("a\rbc");
    EXPECT_EQ(program.Panel("ModifiedPanel"), "Modified");
    EXPECT_EQ(program.Panel("Panel2"), " 3:2 ");
    program.Press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(program.Panel("ModifiedPanel"), "");
    EXPECT_EQ(ReadWholeFile("page.htm"), "a\nbc" + std::string(250, '\n'));
}

TEST(DocumentKeys, AnOpenThatWordWrapChangedShowsAsModified)
{
    std::string longLine;
    while (longLine.size() < 300)
        longLine += "word ";
    // Wrapping breaks the 300 characters of the first line while the file is read, so the text
    // already differs from the file before a key is pressed.
    for (const bool wrapping : {false, true}) {
        TProgram program(wrapping ? "[Setup]\nWordWrap=1\n" : "");
        program.Open("page.htm", longLine + "\nshort\n");
        EXPECT_EQ(program.Panel("ModifiedPanel"), wrapping ? "Modified" : "2 lines");
        EXPECT_EQ(program.IsEnabled("FileSaveItem"), wrapping);
    }
}

TEST(DocumentKeys, QuickKeysAndTheKeyMap)
{
    const std::string longText(300, 'q');
    TProgram program("[QuickKeys]\nA=<B>é\nC=" + longText + "\n[KeyMap]\n91=<BLOCKQUOTE>\n93=\n");
    program.Open("page.htm", "");
    // The key is taken in lower case: "a" inserts its text, "A" is invalid, and "b" is valid but
    // has no text. Escape ends the wait, so the period after it goes in as an ordinary character.
    // The text for "c" goes in whole, all 300 characters.
    for (const char* keys : {"a", "A", "b", "\x1B.", "c"}) {
        program.Press(Qt::Key_Q, Qt::ControlModifier);
        EXPECT_EQ(program.Panel("ModifiedPanel"), "QuickKey");
        program.Type(keys);
    }
    // The text mapped to "[" is cut to its first eight characters, "<BLOCKQU", and the empty
    // mapping of "]" leaves that key to type itself.
    program.Type("[]");
    EXPECT_EQ(program.Text(), "<B>\xE9." + longText + "<BLOCKQU]");
    EXPECT_THAT(program.user.TakeMessages(),
                ElementsAre("Error: Invalid QuickKey.", "Information: This QuickKey not defined."));
}

TEST(DocumentKeys, AltKeysAndShortcuts)
{
    TProgram program;
    program.Open("page.htm", "");
    for (const Qt::Key key :
         {Qt::Key_2, Qt::Key_7, Qt::Key_Less, Qt::Key_Period, Qt::Key_Apostrophe, Qt::Key_Space})
        program.Press(key, Qt::AltModifier);
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_A})
        program.Press(key, Qt::ControlModifier);
    // Alt+2 left the caret between its two tags and the later keys wrote there, so Shift+End
    // selects just "</H2>". Shift+Delete cuts it, and Shift+Insert puts it back at the start of
    // the line, ahead of "<H2>".
    program.Press(Qt::Key_End, Qt::ShiftModifier);
    program.Press(Qt::Key_Delete, Qt::ShiftModifier);
    program.Press(Qt::Key_Home);
    program.Press(Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(program.Text(), "</H2><H2>&amp;&lt;&gt;&quot;<br><br></a>");
}

TEST(DocumentKeys, TabGoesInOnReleaseButNotAfterAltTab)
{
    TProgram program;
    // A second document gives Ctrl+Tab somewhere to go, so the check that page.htm is still active
    // means something.
    program.Open("other.htm", "");
    TMDIChild& document = program.Open("page.htm", "");
    // A release without its press, as a window can get when the key went down elsewhere, must
    // write nothing.
    QTest::keyRelease(&document, Qt::Key_Tab);
    program.Press(Qt::Key_Tab, Qt::AltModifier);
    EXPECT_FALSE(document.IsModified());

    program.Press(Qt::Key_Tab);
    program.Press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(program.form.ActiveDocument(), &document);
    EXPECT_EQ(program.Text(), "\t\t");
}

TEST(DocumentKeys, EachCommandThatChangesTheTextShowsTheChangeAtOnce)
{
    const auto choose = [](const char* item) { return [item](TProgram& program) { program.Choose(item); }; };
    const struct {
        const char* name;
        std::function<void(TProgram&)> command;
    } commands[] = {
        {"Clear All", [](TProgram& program) { program.Press(Qt::Key_Delete, Qt::ControlModifier); }},
        {"Remove HTML Tags", choose("RemoveHTMLTags1")},
        {"Definition List", choose("DefinitionList1")},
        {"Auto Paragraph",
         [](TProgram& program) {
             // Queued before the command runs, because the question comes up while Choose is still
             // at work.
             program.user.WillAnswer(QMessageBox::No);
             program.Choose("AutoParagraphFormat1");
         }},
        {"Characters to Entities",
         [](TProgram& program) {
             program.user.WillAnswer(QMessageBox::Yes);
             program.Choose("ConvertCharacterstoEntities1");
         }},
        {"Replace All",
         [](TProgram& program) {
             program.Choose("Replace1");
             auto& dialog = Child<QDialog>(program.form, "ReplaceDialog");
             // The tab moves from the search field to the replacement field, so "caf" is sought
             // and "tea" put in its place.
             TypeKeys(dialog, "caf\ttea");
             auto& button = Child<QAbstractButton>(dialog, "ReplaceAllButton");
             QTest::mouseClick(&button, Qt::LeftButton, {}, button.rect().center());
             EXPECT_EQ(program.Text(), "<B>tea\xE9</B>\n");
             dialog.close();
         }},
    };
    for (const auto& [name, command] : commands) {
        TProgram program;
        program.Open("page.htm", "<B>caf\xE9</B>\n\n");
        program.Choose("SelectAll2");
        // Selecting everything must not count as a change, or the checks after the command would
        // prove nothing.
        ASSERT_EQ(program.Panel("ModifiedPanel"), "2 lines");
        command(program);
        EXPECT_EQ(program.Panel("ModifiedPanel"), "Modified") << name;
        EXPECT_TRUE(program.IsEnabled("FileSaveItem")) << name;
        EXPECT_TRUE(Child<QAbstractButton>(program.form, "SaveButton").isEnabled()) << name;
        program.user.TakeMessages();
    }

    // Those that change nothing leave the count of lines read in its place.
    TProgram program;
    program.Open("page.htm", "<B>caf\xE9</B>\n\n");
    program.Choose("SelectAll2");
    program.Choose("CopyItem");
    program.Choose("Find1");
    EXPECT_EQ(program.Panel("ModifiedPanel"), "2 lines");
}
