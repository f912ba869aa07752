#include "platform/base/FileWriter.h"
#include "platform/desktop/Controls.h"
#include "tests/editlib/window/Host.h"

using testing::ElementsAre;

TEST(FindDialog, WalksThroughTheOccurrences)
{
    TScriptedUser user;
    const THost host("x cat\nCat cat\n");
    host.Search(FR_FINDNEXT, "cat");
    host.Send(EDITDLL_EDITFINDNEXT);
    EXPECT_EQ(host.caret, QPoint(0, 0));

    EXPECT_EQ(host.Send(EDITDLL_EDITFIND), 1);
    EXPECT_EQ(host.Send(EDITDLL_EDITFIND), 0);
    auto& dialog = Child<QDialog>(host, "FindDialog");
    Click(dialog, "DownRadio");
    Click(dialog, "MatchCaseCheck");
    TypeKeys(dialog, "cat\r");
    EXPECT_EQ(host.caret, QPoint(2, 0));
    host.Send(EDITDLL_EDITFINDNEXT);
    EXPECT_EQ(host.caret, QPoint(4, 1));
    Click(dialog, "FindNextButton");

    host.Send(EDITDLL_EDITFIND);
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
    TypeKeys(dialog, "\tb");
    Click(dialog, "ReplaceButton");
    EXPECT_EQ(host.Saved(), "b a a\n"); // found at the caret itself
    Click(dialog, "ReplaceAllButton");
    EXPECT_EQ(host.Saved(), "b b b\n");
    EXPECT_THAT(user.TakeMessages(), ElementsAre("Find: No more occurrences of \"a\""));

    Click(dialog, "CancelButton");
    EXPECT_EQ(host.Send(EDITDLL_EDITREPLACE), 1);
}

TEST(ToolDialogs, AskAndReport)
{
    TScriptedUser user;
    const THost host("\xE9\n\nb\n");
    host.Send(EDITDLL_ConvertEntities);
    user.WillAnswer(QMessageBox::Yes);
    host.Send(EDITDLL_ConvertChars);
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
    WriteWholeFile("tags.rc", "<LI>\r\n</LI>\r\n");
    TScriptedUser user;
    const THost host("*one\ntwo\n");
    user.Will([](QDialog& dialog) {
        EXPECT_THAT(ItemsOf(&Child<QComboBox>(dialog, "secondTag")), ElementsAre("<LI>", "</LI>", ""));
        Child<QComboBox>(dialog, "firstTag").setCurrentIndex(0);
        Click(dialog, "StartOfLineRadio");
        EXPECT_FALSE(Child<QComboBox>(dialog, "secondTag").isEnabled());
        Click(dialog, "StartingWithRadio");
        Child<QLineEdit>(dialog, "searchText").setText("*");
        TypeKeys(dialog, "\r");
    });
    user.WillAnswer(QMessageBox::Yes);
    host.Send(EDITDLL_IntelliTag);

    user.Will([](QDialog& dialog) {
        EXPECT_EQ(Child<QComboBox>(dialog, "firstTag").currentText(), "");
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
        user.Will([&](QDialog&) { FreeDLLEditWindow(host.edit); });
        host.Send(request);
        EXPECT_THAT(host.findChildren<QWidget*>(), testing::IsEmpty());
    }
}

namespace {

/// A fixed border: the window manager lets no one resize or maximise it.
bool HasFixedBorder(const QDialog& dialog)
{
    return dialog.minimumSize() == dialog.maximumSize() && dialog.size() == dialog.minimumSize();
}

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
