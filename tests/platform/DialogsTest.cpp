#include "platform/base/FileWriter.h"
#include "platform/desktop/FileDialogs.h"
#include "platform/desktop/MessageBoxes.h"
#include "platform/desktop/Modal.h"
#include "tests/support/ScriptedUser.h"

#include <QListView>

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Modal, ACommandEndsWhenItsWindowIsDeletedDuringAQuestion)
{
    auto* owner = new QWidget;
    TScriptedUser user;
    user.Will([&](QDialog&) { delete owner; });
    RunGuarded(owner, [&] {
        ShowMessageBox(owner, {.text = "Go on?", .buttons = TBoxButtons::YesNo});
        ADD_FAILURE() << "The command went on without its window";
    });
}

TEST(MessageBoxes, EscAndClosingCancelButAYesNoQuestionMustBeAnswered)
{
    const struct {
        TBoxButtons buttons;
        bool byEsc;
        TBoxAnswer answer;
    } cases[] = {
        {TBoxButtons::YesNo, true, TBoxAnswer::Yes},
        {TBoxButtons::YesNo, false, TBoxAnswer::Yes},
        {TBoxButtons::YesNoCancel, true, TBoxAnswer::Cancel},
        {TBoxButtons::YesNoCancel, false, TBoxAnswer::Cancel},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << "case " << &each - cases);
        TScriptedUser user;
        user.Will([&](QDialog& dialog) {
            if (each.byEsc)
                QTest::keyClick(dialog.focusWidget(), Qt::Key_Escape);
            else
                dialog.close();
            // Whatever is still open waits for an answer, which is then Yes.
            if (dialog.isVisible())
                dynamic_cast<QMessageBox&>(dialog).button(QMessageBox::Yes)->click();
        });
        EXPECT_EQ(ShowMessageBox(nullptr, {.text = "Go on?", .buttons = each.buttons}), each.answer);
    }
}

TEST(MessageBoxes, AreWideEnoughForTheirCaptionBesideTheTitleBarsButtons)
{
    for (const char* caption : {"", "Information", "Auto Paragraph Format"}) {
        SCOPED_TRACE(caption);
        TScriptedUser user;
        user.Will([](QDialog& box) {
            QFont bold = box.font();
            bold.setBold(true);
            const QFontMetrics metrics(bold);
            const QString shown = box.windowTitle().isEmpty() ? qApp->applicationName() : box.windowTitle();
            EXPECT_GE(box.width(), metrics.horizontalAdvance(shown) + 6 * metrics.height());
            dynamic_cast<QMessageBox&>(box).button(QMessageBox::Yes)->click();
        });
        ShowMessageBox(nullptr, {.text = "Go?", .caption = caption, .buttons = TBoxButtons::YesNo});
    }
}

TEST(Modal, AnErrorEndsACommandWithABoxInOurOwnWords)
{
    TScriptedUser user;
    RunGuarded(nullptr, [] { WriteWholeFile("<b>/page.htm", ""); });
    RunGuarded(nullptr, [] { throw std::bad_alloc(); });
    RunGuarded(nullptr, [] { std::string().reserve(std::string().max_size() + 1); });
    RunGuarded(nullptr, [] { throw std::logic_error("vector::_M_range_check"); });
    EXPECT_THAT(user.TakeMessages(),
                ElementsAre("Error: Unable to write to <b>/page.htm", "Error: Not enough memory.",
                            "Error: Not enough memory.", "Error: The command could not be completed."));
}

TEST(FileDialogs, TheHtmlFilterTakesAnyCaseAndTheLongExtension)
{
    for (const char* name : {"a.htm", "B.HTM", "c.html", "d.txt"})
        WriteWholeFile(name, "");
    TScriptedUser user;
    user.Will([](QDialog& dialog) {
        const auto& list = Child<QListView>(dialog, "listView");
        EXPECT_TRUE(QTest::qWaitFor([&] { return list.model()->rowCount(list.rootIndex()) == 3; }));
        dialog.reject();
    });
    EXPECT_EQ(ChooseFileToOpen(nullptr, {.filter = DocumentFilter}), std::nullopt);

    user.WillChooseFile("New");
    EXPECT_EQ(ChooseFileToSave(nullptr, {.filter = DocumentFilter, .defaultExtension = "HTM"}),
              absolute(TPath("New.htm")));
}

TEST(FileDialogs, AskBeforeReplacingAFileAndGoBackOnNo)
{
    WriteWholeFile("old.htm", "");
    const TFileDialog options{.filter = DocumentFilter, .overwritePrompt = true};
    TScriptedUser user;
    user.WillChooseFile("old.htm")
        .Will([](QDialog& box) {
            QTest::keyClick(box.focusWidget(), Qt::Key_Escape);
            EXPECT_TRUE(box.isVisible()) << "Esc answered the question";
            if (box.isVisible())
                dynamic_cast<QMessageBox&>(box).button(QMessageBox::No)->click();
        })
        .WillChooseFile("new.htm");
    EXPECT_EQ(ChooseFileToSave(nullptr, options), absolute(TPath("new.htm")));

    user.WillChooseFile("old.htm").WillAnswer(QMessageBox::Yes);
    EXPECT_EQ(ChooseFileToSave(nullptr, options), absolute(TPath("old.htm")));
    EXPECT_THAT(user.TakeMessages(),
                ElementsAre(HasSubstr("old.htm already exists"), HasSubstr("old.htm already exists")));
}
