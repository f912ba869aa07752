/*
 * Builds a form from one element at a time and compares the joined lines with that element's
 * markup between FORM tags, so a row states only what its own element adds.
 */
#include "app/html/FormHtml.h"

#include <gmock/gmock.h>

TEST(FormHtml, WritesEachKindOfElement)
{
    using enum TInputType;
    const std::string essay(300, 'x');
    // An empty string between "a" and "b" is a blank line in the text area but no option in the
    // select. A size of -1 or a maximum length of 0 writes no attribute.
    const std::pair<TFormElement, std::string> cases[] = {
        {TInputElement{Text, "q", "a&b", 20, 80},
         R"(<INPUT TYPE="text" NAME="q" VALUE="a&b" SIZE="20" MAXLENGTH="80"><P>)"},
        {TInputElement{Password, "", "", -1, 0}, R"(<INPUT TYPE="password"><P>)"},
        {TInputElement{.type = CheckBox, .HtmlMaxLength = 1, .checked = true, .label = essay},
         R"(<INPUT TYPE="checkbox" MAXLENGTH="1" CHECKED>)" + essay + "<P>"},
        {TInputElement{.type = Radio, .label = "No"}, R"(<INPUT TYPE="radio">No<P>)"},
        {TInputElement{Reset, "r", "Again"}, R"(<INPUT TYPE="reset" NAME="r" VALUE="Again">)"},
        {TTextAreaElement{"", 0, 20, {"a", "", "b"}}, "<TEXTAREA ROWS=0 COLS=20>\na\n\nb\n</TEXTAREA>"},
        {TSelectElement{"s", 3, true, {"a", "", "b"}},
         "<SELECT NAME=\"s\" SIZE=\"3\" MULTIPLE>\n<OPTION> a\n<OPTION> b\n</SELECT>"},
    };
    for (const auto& [element, expected] : cases)
        EXPECT_EQ(JoinLines(BuildFormHtml({element})), "<FORM>\n" + expected + "\n</FORM>\n");
}
