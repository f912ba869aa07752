/*
 * Works the Find, Replace and tool dialogs as a user would, with clicks and keys on controls
 * looked up by name, and checks caret, saved text and messages. Find and Replace stay open beside
 * the document, so the tests send the request first and then use the dialog as a child of the
 * host. The tools hold up their request until they are answered, so what the user does is scripted
 * in a TScriptedUser beforehand, in the order in which the dialogs come up.
 */
#include "platform/base/FileWriter.h"
#include "platform/desktop/Controls.h"
#include "tests/editlib/window/Host.h"

#include <QClipboard>
#include <QGuiApplication>

using testing::ElementsAre;

TEST(FindDialog, WalksThroughTheOccurrences)
{
    TScriptedUser user;
    const THost host("x cat\nCat cat\n");
    // FR_DOWN is not among the flags, which on Windows means a search upwards. From the start of
    // the text it finds nothing, Find Next repeats it the same way, and the caret stays.
    host.Search(FR_FINDNEXT, "cat");
    host.Send(EDITDLL_EDITFINDNEXT);
    EXPECT_EQ(host.caret, QPoint(0, 0));

    EXPECT_EQ(host.Send(EDITDLL_EDITFIND), 1);
    // The dialog is already open, so the second request does nothing and says so with 0.
    EXPECT_EQ(host.Send(EDITDLL_EDITFIND), 0);
    auto& dialog = Child<QDialog>(host, "FindDialog");
    Click(dialog, "DownRadio");
    Click(dialog, "MatchCaseCheck");
    TypeKeys(dialog, "cat\r");
    EXPECT_EQ(host.caret, QPoint(2, 0));
    host.Send(EDITDLL_EDITFINDNEXT);
    // Match Case passes over the Cat at column 0 of this line; the caret goes to the start of the
    // hit at column 4.
    EXPECT_EQ(host.caret, QPoint(4, 1));
    Click(dialog, "FindNextButton");

    host.Send(EDITDLL_EDITFIND);
    // The two messages differ by what came before: cat had been found until the text ran out,
    // while this one has no hit at all.
    TypeKeys(dialog, "<dog>\r");
    EXPECT_THAT(user.TakeMessages(),
                ElementsAre("Find: No more occurrences of \"cat\"", "Find: Cannot find \"<dog>\""));
}

TEST(FindDialog, ReplacesWithTheTextOfTheLastSearch)
{
    TScriptedUser user;
    const THost host("a a a\n");
    host.Send(EDITDLL_EDITFIND);
    TypeKeys(Child<QDialog>(host, "FindDialog"), "a\r");
    EXPECT_EQ(host.Send(EDITDLL_EDITREPLACE), 1);
    auto& dialog = Child<QDialog>(host, "ReplaceDialog");
    // Only Tab and the new text are typed: the field for the text to find already holds the a of
    // the search made in the other dialog.
    TypeKeys(dialog, "\tb");
    Click(dialog, "ReplaceButton");
    EXPECT_EQ(host.Saved(), "b a a\n"); // found at the caret itself
    Click(dialog, "ReplaceAllButton");
    EXPECT_EQ(host.Saved(), "b b b\n");
    EXPECT_THAT(user.TakeMessages(), ElementsAre("Find: No more occurrences of \"a\""));

    Click(dialog, "CancelButton");
    // Cancel has closed the dialog, so it can be opened anew and the answer is 1 again.
    EXPECT_EQ(host.Send(EDITDLL_EDITREPLACE), 1);
}

// A hit may begin or end inside a cluster: an accent alone, a joiner of a family, one half of a flag, a jamo
// of a Hangul syllable, a virama. It is shown as the whole clusters that it touches, and Replace changes what
// matched and nothing more, just as Replace All does.
TEST(FindDialog, ReplacesExactlyWhatMatchedInsideAClusterOneAtATimeAsAllAtOnce)
{
    // One text and what each step must leave of it. The steps build on each other in one document,
    // so a new case must have its expected texts worked out in that order.
    struct TCase {
        std::string text;
        std::string find;
        std::string replacement;
        // What a copy yields after Find Next: the hit widened to whole clusters, which can be more
        // than the text searched for.
        std::string shown;
        std::string replacedOnce;
        // The result of Replace All on what the single Replace left, not on the first text. It
        // equals replacedOnce when there was one hit only.
        std::string replacedAll;
    };
    const std::string family = "\U0001F468\u200D\U0001F469\u200D\U0001F467";
    const TCase cases[] = {
        {"cafe\u0301 ete", "e", "a", "e\u0301", "cafa\u0301 ete", "cafa\u0301 ata"},
        {"e\u0301abc d", "\u0301abc", "X", "e\u0301abc", "eX d", "eX d"},
        {"a\u0323\u0302 b", "\u0302", "\u0301", "a\u0323\u0302", "a\u0323\u0301 b", "a\u0323\u0301 b"},
        {family + " x", "\u200D", "", family, "\U0001F468\U0001F469\u200D\U0001F467 x",
         "\U0001F468\U0001F469\U0001F467 x"},
        {"\U0001F1EE\U0001F1F3 in", "\U0001F1EE", "X", "\U0001F1EE\U0001F1F3", "X\U0001F1F3 in",
         "X\U0001F1F3 in"},
        {"\u1112\u1161\u11AB \u1161", "\u1161", "\u1165", "\u1112\u1161\u11AB", "\u1112\u1165\u11AB \u1161",
         "\u1112\u1165\u11AB \u1165"},
        {"\u0915\u093F\u0924\u093E\u092C", "\u093F", "\u0940", "\u0915\u093F",
         "\u0915\u0940\u0924\u093E\u092C", "\u0915\u0940\u0924\u093E\u092C"},
    };
    // In the first case the hit is a bare e, but the copy has its accent too. Replace puts an a
    // under that accent and leaves ete alone; Replace All then turns it into ata.
    for (const auto& [text, find, replacement, shown, replacedOnce, replacedAll] : cases) {
        SCOPED_TRACE(text);
        TScriptedUser user;
        const THost host(text + "\n");
        host.Send(EDITDLL_EDITREPLACE);
        auto& dialog = Child<QDialog>(host, "ReplaceDialog");
        Paste(Child<QLineEdit>(dialog, "FindEdit"), QString::fromStdString(find), TPasteAt::AllOfIt);
        Paste(Child<QLineEdit>(dialog, "ReplaceEdit"), QString::fromStdString(replacement),
              TPasteAt::AllOfIt);
        QTest::mouseClick(&Child<QAbstractButton>(dialog, "FindNextButton"), Qt::LeftButton);
        host.Send(EDITDLL_EDITCOPY); // as the Edit menu does
        EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), shown);

        QTest::mouseClick(&Child<QAbstractButton>(dialog, "ReplaceButton"), Qt::LeftButton);
        EXPECT_EQ(host.Saved(), replacedOnce + "\n");
        QTest::mouseClick(&Child<QAbstractButton>(dialog, "ReplaceAllButton"), Qt::LeftButton);
        EXPECT_EQ(host.Saved(), replacedAll + "\n");
        // Reports of the searches are no concern of this test, so they are taken away unchecked.
        user.TakeMessages();
    }
}

TEST(ToolDialogs, AskAndReport)
{
    TScriptedUser user;
    const THost host("\xE9\n\nb\n");
    host.Send(EDITDLL_ConvertEntities);
    user.WillAnswer(QMessageBox::Yes);
    host.Send(EDITDLL_ConvertChars);
    // The first Yes allows the run as a whole, the second the one tag that it offers, at the end
    // of the line before the empty one.
    user.WillAnswer(QMessageBox::Yes).WillAnswer(QMessageBox::Yes);
    host.Send(EDITDLL_AutoP);
    EXPECT_EQ(host.Saved(), "&eacute;<P>\n\nb\n");
    EXPECT_THAT(user.TakeMessages(), ElementsAre("Convert Entities: No entities found.",
                                                 "Found Character: Replace é with &eacute; ?",
                                                 "Auto Paragraph Format: Confirm Paragraph Tag Insertions?",
                                                 "Auto Paragraph Format: Insert Paragraph Tag?",
                                                 "Auto Paragraph Format: 1 Paragraph Tags Inserted"));
}

TEST(ToolDialogs, IntelligentTagInsertionRemembersAllButItsTags)
{
    // The choices in the tag lists come from this file, so it has to exist before the dialog
    // opens.
    WriteWholeFile("tags.rc", "<LI>\r\n</LI>\r\n");
    TScriptedUser user;
    const THost host("*one\ntwo\n");
    user.Will([](QDialog& dialog) {
        EXPECT_THAT(ItemsOf(&Child<QComboBox>(dialog, "secondTag")), ElementsAre("<LI>", "</LI>", ""));
        Child<QComboBox>(dialog, "firstTag").setCurrentIndex(0);
        Click(dialog, "StartOfLineRadio");
        EXPECT_FALSE(Child<QComboBox>(dialog, "secondTag").isEnabled());
        // This sets how lines are searched, a choice apart from the place of the tag above. Here
        // the star is taken literally, so it matches the line *one.
        Click(dialog, "StartingWithRadio");
        Child<QLineEdit>(dialog, "searchText").setText("*");
        TypeKeys(dialog, "\r");
    });
    user.WillAnswer(QMessageBox::Yes);
    host.Send(EDITDLL_IntelliTag);

    user.Will([](QDialog& dialog) {
        EXPECT_EQ(Child<QComboBox>(dialog, "firstTag").currentText(), "");
        // No search text is entered this time. The star kept from the first run is no valid
        // regular expression, and the error below shows that it was remembered.
        Click(dialog, "ExpressionRadio");
        dialog.accept();
    });
    host.Send(EDITDLL_IntelliTag);
    EXPECT_EQ(host.Saved(), "<LI>*one\ntwo\n");
    EXPECT_THAT(user.TakeMessages(),
                ElementsAre("Intelligent Search: Found: *\r\nInsert tags?", "No More Occurrences: *",
                            "Error: Invalid regular expression."));
}

TEST(ToolDialogs, TheDocumentMayCloseWhileOneIsUp)
{
    for (const unsigned request :
         {EDITDLL_ConvertChars, EDITDLL_AutoP, EDITDLL_IntelliTag, EDITDLL_FILESAVEAS}) {
        const THost host("\xE9\n\xE9\n");
        host.Send(EDITDLL_EDITFIND);
        TScriptedUser user;
        // Runs while the tool's dialog is up, so the request comes back to a document that is
        // gone. The edit window, the Find dialog and the tool's own dialog must all have left the
        // host.
        user.Will([&](QDialog&) { FreeDLLEditWindow(host.edit); });
        host.Send(request);
        EXPECT_THAT(host.findChildren<QWidget*>(), testing::IsEmpty());
    }
}

namespace {

/// A fixed border: the window manager lets no one resize or maximise it.
bool HasFixedBorder(const QDialog& dialog)
{
    // Equal limits keep Qt from resizing the dialog; the last comparison makes sure that it
    // already has that size.
    return dialog.minimumSize() == dialog.maximumSize() && dialog.size() == dialog.minimumSize();
}

// Gives the place in coordinates of the dialog, so that controls with different parents can be
// compared.
QRect PlaceOf(const QDialog& dialog, const QString& control)
{
    const auto& widget = Child<QWidget>(dialog, control);
    return QRect(widget.mapTo(&dialog, QPoint()), widget.size());
}

} // namespace

TEST(ToolDialogs, KeepTheSizeThatTheyOpenWithAndTagInsertionItsLayout)
{
    TScriptedUser user;
    const THost host("a\n");
    for (const auto& [request, name] :
         {std::pair(EDITDLL_EDITFIND, "FindDialog"), {EDITDLL_EDITREPLACE, "ReplaceDialog"}}) {
        host.Send(request);
        auto& dialog = Child<QDialog>(host, name);
        EXPECT_TRUE(HasFixedBorder(dialog)) << name;
    }
    // The checks have to run in here, while the dialog is up, and the reject at the end lets the
    // request return.
    user.Will([](QDialog& dialog) {
        EXPECT_TRUE(HasFixedBorder(dialog));
        // The field beside the choices it belongs to, and Help at the left of the buttons.
        const QRect field = PlaceOf(dialog, "searchText");
        EXPECT_GT(field.left(), PlaceOf(dialog, "EndingWithRadio").right());
        EXPECT_GT(field.center().y(), PlaceOf(dialog, "ContainingRadio").top());
        EXPECT_LT(field.center().y(), PlaceOf(dialog, "EndingWithRadio").bottom());
        EXPECT_LT(PlaceOf(dialog, "HelpButton").right(), PlaceOf(dialog, "OkButton").left());
        dialog.reject();
    });
    host.Send(EDITDLL_IntelliTag);
}
