/*
 * Fills in the new document dialog by keys; Enter adds a line in the notes until Tab leaves them,
 * and the click takes BODY out of the result.
 */
#include "app/dialogs/NewDocDlg.h"
#include "tests/support/ScriptedUser.h"

TEST(NewDocDlg, WorksFromTheKeyboardAlone)
{
    TScriptedUser user;
    user.Will([](QDialog& dialog) {
        Click(dialog, "BODYCheckBox");
        TypeKeys(dialog, "Home\thttp://a/\tone\rtwo\r\t\r");
    });
    TNewDocDlg dialog(nullptr);
    ASSERT_TRUE(dialog.ShowModal());
    EXPECT_THAT(
        JoinLines(NewDocumentPieces(dialog.Options()), ""),
        testing::MatchesRegex("<HTML>\n<!--\n\tAuthor: \t[^\n]*\n\tDate: \t[^\n]+\n\tURL: \thttp://a/\n"
                              "\none\ntwo\n-->\n<HEAD>\n<TITLE>Home</TITLE>\n.*</HEAD>\n</HTML>\n"));
}
