/*
 * Edits a stored custom button through its dialog and reads the definition back with
 * LoadCustomButton. A save that fails must leave both the stored definition and the open dialog as
 * they were, so that a second OK can succeed.
 */
#include "app/dialogs/CustomButtonEditor.h"
#include "app/settings/CustomButtons.h"
#include "app/settings/WorkDir.h"
#include "tests/support/Limits.h"
#include "tests/support/ScriptedUser.h"

using testing::ElementsAre;

TEST(CustomButtonEditor, SavesOnOkAndStaysOpenWhenItCannot)
{
    // custom.htc lives in the working directory, which an earlier test may have moved elsewhere.
    SetWorkDir(std::filesystem::current_path());
    SaveCustomButton(3, {.caption = "List", .opening = {"<UL>", "<LI>"}});
    TScriptedUser user;
    user.Will([&](QDialog& dialog) {
        {
            // Lives only for this block, so the first OK fails and the second one can write. Two
            // tabs pass over the opening lines, which must be saved unchanged.
            const TFullDisk full(4);
            TypeKeys(dialog, "Bullets\t\t</UL>\t\r");
        }
        EXPECT_THAT(user.TakeMessages(), ElementsAre(testing::StartsWith("Error: Unable to write to ")));
        EXPECT_EQ(LoadCustomButton(3).caption, "List");
        ASSERT_TRUE(dialog.isVisible());
        Click(dialog, "OKButton");
    });
    TCustomButtonEditor editor(nullptr, 3, "List");
    ASSERT_TRUE(editor.ShowModal());

    const TCustomButtonDefinition saved = LoadCustomButton(3);
    EXPECT_EQ(saved.caption, "Bullets");
    EXPECT_THAT(saved.opening, ElementsAre("<UL>", "<LI>"));
    EXPECT_THAT(saved.closing, ElementsAre("</UL>"));
}

TEST(CustomButtonEditor, LabelsAreBoldAndAtLeastElevenPixelsHigh)
{
    const TCustomButtonEditor editor(nullptr, 1, "");
    const QList<QLabel*> labels = editor.findChildren<QLabel*>();
    // Without this, a search that finds no labels would pass the loop unnoticed.
    ASSERT_EQ(labels.size(), 3);
    for (const QLabel* label : labels) {
        EXPECT_GE(label->font().weight(), QFont::Bold) << label->text().toStdString();
        // fontInfo tells the size of the font really used, which can differ from the one asked
        // for.
        EXPECT_GE(label->fontInfo().pixelSize(), 11) << label->text().toStdString();
    }
}
