/*
 * Checks which attributes the background dialog puts into the BODY tag. Picks in the colour grid
 * go two ways: the left button, or Space, colours the item whose radio button is chosen, and the
 * right button, or Shift and Space, colours the background.
 */
#include "app/dialogs/BackgroundBox.h"
#include "platform/base/FileWriter.h"
#include "tests/support/ScriptedUser.h"

namespace {

void Pick(const QDialog& dialog, Qt::MouseButton button, TColorIndex color)
{
    auto& grid = Child<TColorGrid>(dialog, "ColorGrid1");
    QTest::mouseClick(&grid, button, {}, grid.CellRect(color).center());
}

} // namespace

TEST(BackgroundBox, NamesOnlyTheColoursThatWereChanged)
{
    TTBackgroundBox dialog(nullptr, {});
    dialog.show();
    // Choosing an item without picking a colour must add nothing. TextRadio comes last, so the
    // silver picked next goes to the text.
    for (const char* radio : {"LinkRadio", "VLinkRadio", "ALinkRadio", "TextRadio"})
        Click(dialog, radio);
    EXPECT_EQ(dialog.BodyTag(), "<BODY>");

    Pick(dialog, Qt::LeftButton, TColorIndex::Silver);
    for (const auto& [radio, color] : {std::pair{"LinkRadio", TColorIndex::Red},
                                       {"VLinkRadio", TColorIndex::Teal},
                                       {"ALinkRadio", TColorIndex::Black}}) {
        Click(dialog, radio);
        Pick(dialog, Qt::LeftButton, color);
    }
    Pick(dialog, Qt::RightButton, TColorIndex::Yellow);
    EXPECT_EQ(dialog.BodyTag(),
              R"(<BODY BGCOLOR="#FFFF00" TEXT="#C0C0C0" LINK="#FF0000" VLINK="#008080" ALINK="#000000">)");
    EXPECT_EQ(Child<QWidget>(dialog, "PaintBox1").grab().toImage().pixel(4, 4), qRgb(255, 255, 0));

    // ALinkRadio is still chosen. Red and silver are the colours that the active link and the
    // background started with, so both attributes disappear, while the same colours stay for LINK
    // and TEXT.
    Pick(dialog, Qt::LeftButton, TColorIndex::Red);
    Pick(dialog, Qt::RightButton, TColorIndex::Silver);
    EXPECT_EQ(dialog.BodyTag(), R"(<BODY TEXT="#C0C0C0" LINK="#FF0000" VLINK="#008080">)");
}

TEST(BackgroundBox, WorksFromTheKeyboardAlone)
{
    WriteWholeFile("Paper.GIF", "");
    TScriptedUser user;
    user.Will([](QDialog& dialog) {
        TypeKeys(dialog, "\t");
        QWidget* grid = dialog.focusWidget();
        for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Left, Qt::Key_Down, Qt::Key_Space, Qt::Key_Right})
            QTest::keyClick(grid, key);
        QTest::keyClick(grid, Qt::Key_Space, Qt::ShiftModifier);
        TypeKeys(dialog, "\t\t ");
        TypeKeys(dialog, "\t \r");
    });
    // Queued second, since the file is asked for by the Space that the first step sends while the
    // dialog is running.
    user.WillChooseFile("Paper.GIF");
    TTBackgroundBox dialog(nullptr, {});
    ASSERT_TRUE(dialog.ShowModal());
    EXPECT_EQ(dialog.BodyTag(), R"(<BODY BACKGROUND="Paper.GIF" BGCOLOR="#800080" TEXT="#000080">)");
    EXPECT_TRUE(dialog.WantsEndTag());
}
