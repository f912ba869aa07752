#include "platform/base/FileWriter.h"
#include "platform/desktop/FileDialogs.h"
#include "platform/desktop/MessageBoxes.h"
#include "platform/desktop/Modal.h"
#include "tests/support/ScriptedUser.h"

#include <QListView>

using testing::ElementsAre;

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

TEST(Modal, AnErrorEndsACommandWithABox)
{
    TScriptedUser user;
    RunGuarded(nullptr, [] { WriteWholeFile("<b>/page.htm", ""); });
    EXPECT_THAT(user.TakeMessages(), ElementsAre("Error: Unable to write to <b>/page.htm"));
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
