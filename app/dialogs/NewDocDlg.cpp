/*
 * Asks what a new document is to contain and returns the answers as a TNewDocument. Options adds
 * the author's name from the system's account data and the current date, both read when it is
 * called and not when the dialog opens.
 */
#include "app/dialogs/NewDocDlg.h"

#include <QDate>

#include <pwd.h>
#include <unistd.h>

namespace {

/// The account's full name, else its login name.
std::string AuthorName()
{
    // The result is null if the user has no account entry; the USER variable then serves as the
    // name.
    const passwd* account = getpwuid(getuid());
    if (!account)
        return qgetenv("USER").toStdString();
    // After the name come a room and telephone numbers.
    const std::string_view details = account->pw_gecos ? account->pw_gecos : "";
    // "Full Name,12,555" gives "Full Name". Without a comma, find returns npos and the whole text
    // is taken.
    const std::string_view fullName = Trimmed(details.substr(0, details.find(',')));
    // The view points into memory that a later getpwuid may overwrite, so the name is copied. A
    // field such as ",,," leaves nothing, and the login name is used.
    return std::string(fullName.empty() ? account->pw_name : fullName);
}

} // namespace

TNewDocDlg::TNewDocDlg(QWidget* owner) : TDialog(owner, "NewDocDlg", "New HTML Document")
{
    SetWidthInCharacters(TitleEdit, 55);
    CommentMemo->setMinimumHeight(7 * fontMetrics().height());
    CommentMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setLayout(Column({
        Group("Items to Include",
              Row({Column({HTMLCheckBox, BODYCheckBox}), Column({HEADCheckBox, AuthorCheckBox})}),
              "GroupBox1"),
        Labelled("Document Title", TitleEdit),
        Labelled("URL", URLEdit),
        Labelled("Comment", CommentMemo),
        Buttons({.ok = "BitBtn1", .cancel = "BitBtn2", .help = "BitBtn3", .helpTopic = "create_new_file"}),
    }));
    resize(minimumSizeHint());
    TitleEdit->setFocus();
}

TNewDocument TNewDocDlg::Options() const
{
    return {.includeHtml = HTMLCheckBox->isChecked(),
            .includeBody = BODYCheckBox->isChecked(),
            .includeHead = HEADCheckBox->isChecked(),
            .includeAuthorAndDate = AuthorCheckBox->isChecked(),
            .title = TextOf(TitleEdit),
            .url = TextOf(URLEdit),
            .comment = LinesOf(CommentMemo),
            .author = AuthorName(),
            .date = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString()};
}
