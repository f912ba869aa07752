/*
 * Checks the paragraph dialog as used for DIV. Six backspaces delete "center", so ALIGN is left
 * out, and the two spaces set NOWRAP and turn off the end tag.
 */
#include "app/dialogs/PBox.h"
#include "tests/support/ScriptedUser.h"

TEST(PBox, WorksFromTheKeyboardAlone)
{
    TPBox dialog(nullptr, "Division", "DIV");
    EXPECT_EQ(dialog.OpeningTag(), R"(<DIV ALIGN="center">)");
    EXPECT_TRUE(dialog.WantsEndTag());
    EXPECT_EQ(Child<QCheckBox>(dialog, "EndCheck").text(), "</DIV>");
    EXPECT_TRUE(dialog.minimumSize() == dialog.maximumSize()) << "a fixed border";

    TScriptedUser user;
    user.Will([](QDialog& shown) { TypeKeys(shown, "\b\b\b\b\b\b\tall\tchapter\t \t \r"); });
    ASSERT_TRUE(dialog.ShowModal());
    EXPECT_EQ(dialog.OpeningTag(), R"(<DIV CLASS="chapter" CLEAR="all" NOWRAP>)");
    EXPECT_FALSE(dialog.WantsEndTag());
}
