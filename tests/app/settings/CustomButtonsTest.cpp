/*
 * Writes and reads back the file of custom buttons and checks captions and lines.
 */
#include "app/settings/CustomButtons.h"
#include "app/settings/WorkDir.h"
#include "platform/base/FileWriter.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

TEST(CustomButtons, AreReadInTheOrderOfTheFileWithoutEmptyLines)
{
    SetWorkDir(".");
    WriteWholeFile("custom.htc", "[Custom Buttons]\r\n1=One\r\n10=Ten\r\n"
                                 "[Button 1]\r\n0=other\r\n"
                                 "[Button 10]\r\n2=<A HREF=x>\r\n1=\r\n0=<B>\r\n"
                                 "[Button 10A]\r\n0=</B>\r\n");
    // The highest number sets the length: with 1 and 10 in the file, 2 to 9 are empty captions.
    EXPECT_THAT(LoadCustomButtonCaptions(), ElementsAre("One", "", "", "", "", "", "", "", "", "Ten"));
    // Lines numbered 2, 1, 0 come as they stand, less the empty 1.
    EXPECT_THAT(LoadCustomButton(10).opening, ElementsAre("<A HREF=x>", "<B>"));
    EXPECT_THAT(LoadCustomButton(10).closing, ElementsAre("</B>"));
}

TEST(CustomButtons, ReplaceTheirOwnLinesOnlyAndKeepThemWhole)
{
    // Spaces at the ends and great length must survive.
    const TStrings lines = {"  indented ", std::string(40'000, 'x')};
    SaveCustomButton(2, {.caption = "Two", .opening = lines});
    SaveCustomButton(1, {.caption = "Old", .opening = {"a", "b", "c"}, .closing = {"d"}});
    // The shorter list must also clear b, c and the closing d.
    SaveCustomButton(1, {.caption = "New", .opening = {"e"}});

    EXPECT_EQ(LoadCustomButton(1).caption, "New");
    EXPECT_THAT(LoadCustomButton(1).opening, ElementsAre("e"));
    EXPECT_THAT(LoadCustomButton(1).closing, ElementsAre());
    EXPECT_EQ(LoadCustomButton(2).opening, lines);
}
