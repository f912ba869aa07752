/*
 * Fills in the rule dialog by keys alone; the first two tabs pass the alignment, so "center" must
 * still be in the tag beside the typed values.
 */
#include "app/dialogs/HRBox.h"
#include "tests/support/ScriptedUser.h"

TEST(HRBox, WorksFromTheKeyboardAlone)
{
    TScriptedUser user;
    user.Will([](QDialog& dialog) { TypeKeys(dialog, "\t\t3\t50%\t \r"); });
    THRBox dialog(nullptr);
    EXPECT_EQ(RuleTag(dialog.Options()), R"(<HR ALIGN="center">)");
    EXPECT_TRUE(dialog.minimumSize() == dialog.maximumSize()) << "a fixed border";
    ASSERT_TRUE(dialog.ShowModal());
    EXPECT_EQ(RuleTag(dialog.Options()), R"(<HR ALIGN="center" SIZE=3 WIDTH=50% NOSHADE>)");
}
