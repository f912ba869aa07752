/*
 * Checks the text that markup commands leave in a document, for different options, prompts, code
 * pages and ways of starting a command. A few tests call the text functions directly; the others
 * run commands in a TProgram, mostly through ResultOf, which puts a selected "x" into the active
 * document, runs one command and returns the whole text. An "x" that comes back alone therefore
 * means that the command changed nothing. Dialog answers are queued beforehand and used up in
 * order.
 */
#include "app/commands/MarkupCommands.h"
#include "app/commands/ProgramLayout.h"
#include "app/html/TagText.h"
#include "tests/app/program/Program.h"

#include <QMimeData>

using testing::ElementsAre;

namespace {

/// What a command makes of a document that holds a selected "x".
std::string ResultOf(TProgram& program, const QString& name)
{
    TMDIChild& document = *program.form.ActiveDocument();
    // Clearing first lets one document serve a whole table of cases. A document must be open,
    // since the active one is used unchecked.
    document.ClearAll();
    document.InsertText("x");
    document.SelectAll();
    program.Run(name);
    return program.Text();
}

void Drop(TMainForm& form, const QStringList& paths, Qt::KeyboardModifiers modifiers = {})
{
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls << QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    // The events keep only a pointer to this data, so it has to outlive both of them.
    QMimeData files;
    files.setUrls(urls);
    QDragEnterEvent enter({5, 5}, Qt::CopyAction | Qt::MoveAction, &files, Qt::LeftButton, modifiers);
    QDropEvent drop({5, 5}, Qt::CopyAction | Qt::MoveAction, &files, Qt::LeftButton, modifiers);
    QCoreApplication::sendEvent(&form, &enter);
    QCoreApplication::sendEvent(&form, &drop);
    // Moving is offered too, but the form must settle on copying, so that the source has no reason
    // to remove its files.
    EXPECT_EQ(drop.dropAction(), Qt::CopyAction);
    // Lets work that the drop has posted to the event loop finish before the caller looks at the
    // result.
    QCoreApplication::processEvents();
}

} // namespace

TEST(Markup, LowerCasesOnlyInsideTags)
{
    // Quoted values in a tag and text outside tags keep their capitals, but a comment is lowered
    // whole, quotes included. In the last case, what follows the quoted "-->" stays as it is.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<A HREF="HOME.HTM">Go&NBSP;</A>)", R"(<a href="HOME.HTM">Go&NBSP;</a>)"},
        {R"(<!-- Say "HI" -->)", R"(<!-- Say "hi" -->)"},
        {"Text<!-- ABC -->", "Text<!-- abc -->"},
        {R"(<A TITLE="-->" HREF=Z>)", R"(<a title="-->" HREF=Z>)"},
    };
    for (const auto& [text, lowered] : cases)
        EXPECT_EQ(LowerCaseTagText(text), lowered);
}

TEST(Markup, EntityByValueTakesWholeNumbersOnly)
{
    // The value goes in as typed, not as the number it stands for: "$41" gives "&#$41;". The ends
    // of the signed 32-bit range are both accepted.
    for (const std::string value : {"65", " 65", "$41", "-5", "+2147483647", "-2147483648"})
        EXPECT_EQ(EntityByValue(value), "&#" + value + ";");
    // One past the range is refused, as is a trailing blank, though a leading one is accepted
    // above. -1 is refused although -5 is not.
    for (const char* value : {"", "-1", "abc", "65 ", "$", "--5", "2147483648"})
        EXPECT_EQ(EntityByValue(value), std::nullopt) << value;
}

TEST(Markup, CurrentTimeLeavesOutTheTimeOnlyAtExactlyMidnight)
{
    // A fixed locale keeps the expected texts independent of the machine's own.
    const QLocale locale(QLocale::English, QLocale::UnitedStates);
    const std::pair<QTime, const char*> cases[] = {
        {QTime(0, 0), "12/30/26"},
        {QTime(0, 0, 0, 500), "12/30/26 12:00:00 AM"},
        {QTime(0, 0, 1), "12/30/26 12:00:01 AM"},
        {QTime(13, 5, 9), "12/30/26 1:05:09 PM"},
    };
    // Half a second past midnight already shows the time, although it prints as 12:00:00 AM.
    for (const auto& [time, text] : cases)
        EXPECT_EQ(DateTimeText(QDateTime(QDate(2026, 12, 30), time), locale), text);
}

TEST(Markup, ItemsButtonsAndTheContextMenuFollowTheOptions)
{
    using TCases = std::vector<std::pair<const char*, const char*>>;
    // The first set names no option and so tests the defaults; the second sets four. With them,
    // Center2 gives a CENTER tag instead of an aligned paragraph, and characters become entities,
    // by name (198) or by number (161).
    const std::pair<const char*, TCases> optionSets[] = {
        {"[Setup]",
         {{"Bold1", "<b>x</b>"},
          {"SpeedButton16", "<i>x</i>"},
          {"Title2", "<title>x</title>"},
          {"Center1", "<p align=\"center\">x</p>"},
          {"ABC1", "<ol type=\"A\">"},
          {"SpeedButton5", "</dl>"},
          {"BODY1", "</body>"},
          {"Comment1", "<!-- x -->"},
          {"SpeedButton13", "<UL>\n<LI>x\n</UL>\n"},
          {"CharButton233", "\xE9"}}},
        {"[Setup]\nLowerCaseTags=0\nNewlineAfterTitle=1\nNeverUseCENTER=0\nUseActualCharacters=0",
         {{"Title1", "<TITLE>x</TITLE>\n"},
          {"SpeedButton26", "<H3>x</H3>\n"},
          {"Center2", "<CENTER>x</CENTER>"},
          {"TH1", "<TH>x</TH>"},
          {"CharButton198", "&AElig;"},
          {"CharButton161", "&#161;"}}},
    };
    for (const auto& [settings, cases] : optionSets) {
        TProgram program(settings);
        program.Open("page.htm", "");
        for (const auto& [name, text] : cases)
            EXPECT_EQ(ResultOf(program, name), text) << name;
    }
}

TEST(Markup, PromptsAndDialogsPutInWhatWasTyped)
{
    TProgram program;
    program.Open("page.htm", "");
    const std::string longest(255, 'N');
    // "%s" must come through literally, not as a format. The letter Ж, U+0416, does not fit the
    // page's code page and becomes its decimal value, 1046. "no" is not a number, so the text
    // stays and one message appears.
    const std::tuple<const char*, std::string, std::string> prompts[] = {
        {"Anchor1", longest, "<a name=\"" + longest + "\">x</a>"},
        {"MakeLinkFromURL1", "Home %s", "<a href=\"x\">Home %s</a>"},
        {"MailTo2", "Me@Ж", "<a href=\"mailto:Me@&#1046;\">x</a>"},
        {"IsIndex1", "", "<isindex>"},
        {"Font3", "+1", "<font size=+1>x</font>"},
        {"ASCIICharacterbyValue1", "no", "x"},
    };
    for (const auto& [name, typed, text] : prompts) {
        program.user.WillEnter(QString::fromStdString(typed));
        EXPECT_EQ(ResultOf(program, name), text);
    }
    EXPECT_THAT(program.user.TakeMessages(), ElementsAre("Information: Invalid Value."));

    const std::pair<const char*, const char*> dialogs[] = {{"Division1", "<div align=\"center\">x</div>"},
                                                           {"MarkasBODY1", "<body>"},
                                                           {"Link3", "<a href=\"\">x</a>"},
                                                           {"ImageButton", "<img src=\"\">"},
                                                           {"FormWiz1", "<form>\n</form>\n"}};
    for (const auto& [name, text] : dialogs) {
        // The first run takes the cancel and must leave the "x"; the second takes the accept and
        // inserts the dialog's initial values.
        program.user.WillCancel().WillAccept();
        EXPECT_EQ(ResultOf(program, name), "x");
        EXPECT_EQ(ResultOf(program, name), text);
    }

    WriteWholeFile("CHART.XLS", "");
    program.user.WillChooseFile("CHART.XLS");
    EXPECT_EQ(ResultOf(program, "EmbedOLEobjectNetscape1"), "<embed src=\"CHART.XLS\">");
}

TEST(Markup, GoesIntoEachPageInItsCodePage)
{
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"CharButton233", "", "\xC3\xA9"},
        {"CharButton171", "", "\xC2\xAB"},
        {"MailTo2", "Me@Ж", "<a href=\"mailto:Me@\xD0\x96\">x</a>"},
        {"Anchor1", "café", "<a name=\"caf\xC3\xA9\">x</a>"},
    };
    TProgram program;
    // The two-byte é makes this a UTF-8 page, and it stays one after ResultOf clears the text. Ж
    // is therefore written as its own two bytes, not as an entity.
    program.Open("page.htm", "caf\xC3\xA9\n");
    for (const auto& [name, typed, text] : cases) {
        // An empty entry marks a command that asks nothing; an answer queued for it would be left
        // over for a later prompt.
        if (*typed)
            program.user.WillEnter(QString::fromUtf8(typed));
        EXPECT_EQ(ResultOf(program, name), text) << name;
    }
}

TEST(Markup, RepeatLastMarkupRepeatsWhatRecordsItself)
{
    TProgram program;
    // With nothing recorded and no document open, repeating must do nothing.
    program.Run("RepeatLastMarkup1");
    program.Run("SpeedButton9"); // recorded even without a document
    program.Run("CustButton1");  // but this is not
    program.Open("page.htm", "");
    program.user.WillCancel();
    // The two undos take back what TD1 inserted, and the cancelled dialog adds nothing, so the
    // final text comes from the two repeats alone.
    for (const char* unrecorded : {"TD1", "Undo1", "Undo1", "MarkasBODY1"})
        program.Run(unrecorded);
    program.Run("RepeatLastMarkup1");
    program.Run("RepeatLastMarkup1");
    EXPECT_EQ(program.Text(), "<br><br>");
}

TEST(Markup, ShiftAsksForOptions)
{
    TProgram program;
    program.Open("page.htm", "");
    // One answer for each of the three actions below; Ctrl+R needs no Shift to produce the second
    // rule with its option.
    program.user.WillAccept().WillAccept().WillAccept();
    QTest::mouseClick(&Child<QAbstractButton>(program.form, "SpeedButton25"), Qt::LeftButton,
                      Qt::ShiftModifier);
    program.Press(Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
    program.Press(Qt::Key_R, Qt::ControlModifier);
    // The rules stand inside the heading because the caret is left between its tags.
    EXPECT_EQ(program.Text(), R"(<h2 align="center"><hr align="center"><hr align="center"></h2>)");
}

TEST(Markup, CustomButtons)
{
    const std::string longLine(40'000, 'L');
    WriteWholeFile("custom.htc", "[Custom Buttons]\n1=A&B\n[Button 1]\n0=<UL>\n1=\n2=" + longLine +
                                     "\n[Button 1A]\n0=</UL>\n[Button 10]\n0=<Ten>\n");
    TProgram program;
    program.Open("page.htm", "");
    // The ampersand is doubled so that the button shows it instead of taking it as a shortcut
    // mark.
    EXPECT_EQ(Child<QAbstractButton>(program.form, "CustButton1").text(), "A&&B");
    EXPECT_EQ(ResultOf(program, "HiddenCust11"), "<UL>\n" + longLine + "x</UL>");
    EXPECT_EQ(ResultOf(program, "CustButton10"), "<Ten>");
    EXPECT_EQ(ResultOf(program, "CustButton2"), "x");
    EXPECT_THAT(program.user.TakeMessages(),
                ElementsAre("Information: Undefined Button.  Right-click on button to edit."));

    auto& second = Child<QAbstractButton>(program.form, "CustButton2");
    // Tabs move between the editor's fields, and the final return confirms it.
    program.user.Will([](QDialog& editor) { TypeKeys(editor, "Two\t<2>\t\t\r"); });
    QTest::mouseClick(&second, Qt::RightButton);
    EXPECT_EQ(second.text(), "Two");
    // The "x" from the last ResultOf is still selected, so the new button's text replaces it.
    program.Press(Qt::Key_2, Qt::ControlModifier);
    EXPECT_EQ(program.Text(), "<2>");
}

TEST(Markup, CustomButtonsOfTheFolderOfTheStartAreCarriedOverBesideTheSettings)
{
    // Kept where the program used to keep them, and started without a working directory of the user's.
    const std::string old = "[Custom Buttons]\n1=Old\n[Button 1]\n0=<OLD>\n";
    WriteWholeFile("custom.htc", old);
    const TScriptedUser user;
    TMainForm form(ProgramLayout());
    EXPECT_EQ(Child<QAbstractButton>(form, "CustButton1").text(), "Old");
    EXPECT_EQ(ReadWholeFile(SettingsFolder() / "custom.htc"), old);
    // The old file must still be there: it is copied, not moved.
    EXPECT_EQ(ReadWholeFile("custom.htc"), old);
}

TEST(Markup, DroppedFilesBecomeLinksImagesOrDocuments)
{
    TProgram program;
    program.Open("page.htm", "");
    program.user.WillAccept();
    // By their way from the page, as Browse would give them.
    Drop(program.form, {"web/INDEX #2.HTM", "../pics/LOGO.GIF"});
    // The blank becomes %20 and the # becomes %23, which would otherwise begin a fragment. The
    // image lands inside the link because both files go in at the caret, one after the other.
    EXPECT_EQ(program.Text(), R"(<a href="web/INDEX%20%232.HTM"><img src="../pics/LOGO.GIF"></a>)");

    WriteWholeFile("Other.htm", "other");
    // With Ctrl held, the file is opened as a document instead of being linked, so this one has to
    // exist.
    Drop(program.form, {"Other.htm"}, Qt::ControlModifier);
    EXPECT_EQ(program.Text(), "other");
}
