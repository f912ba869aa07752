// A file that Browse chooses goes into the page as a URL that a browser follows to that file.
#include "tests/app/program/Program.h"

#include "app/html/LinkTarget.h"
#include "platform/desktop/Strings.h"

#include <QFileSystemModel>
#include <QListView>
#include <QTimer>
#include <QUrl>

namespace {

const TPath Page = "site/pages/page.htm";

/// Types the file's full name into the file dialog, key by key, and presses Enter; a name that the dialog
/// reads as a list or a pattern is then picked in its list.
void TypeOrPickFileName(QDialog& fileDialog, const TPath& file)
{
    Child<QListView>(fileDialog, "listView").clearSelection(); // which would count for more than the name
    auto& field = Child<QLineEdit>(fileDialog, "fileNameEdit");
    TypeKeys(fileDialog, "");
    field.setFocus();
    field.selectAll();
    for (const char32_t c : ToQString(absolute(file).string()).toUcs4()) {
        if (c < 0x80)
            QTest::keyClick(&field, static_cast<char>(c));
        else // as an input method gives it
            QTest::sendKeyEvent(QTest::KeyAction::Click, &field, Qt::Key_unknown, QString::fromUcs4(&c, 1),
                                {});
    }
    QTest::keyClick(&field, Qt::Key_Return);
    if (fileDialog.isVisible()) {
        // A name with a quote is read as a list of names, and one with a "?" as a pattern: the user clicks
        // it.
        auto& list = Child<QListView>(fileDialog, "listView");
        auto& files = dynamic_cast<QFileSystemModel&>(*list.model());
        list.setCurrentIndex(files.index(ToQString(absolute(file).string())));
        fileDialog.accept();
    }
    EXPECT_FALSE(fileDialog.isVisible()) << "The file dialog does not take " << file.string();
}

void ClickOn(QWidget& control)
{
    QTest::mouseClick(&control, Qt::LeftButton, {}, control.rect().center());
}

/// A dialog whose Browse button is clicked, then its OK.
void WillBrowse(TProgram& program, const QString& browse, const QString& ok, const TPath& file)
{
    program.user
        .Will([=](QDialog& dialog) {
            ClickOn(Child<QWidget>(dialog, browse));
            ClickOn(Child<QWidget>(dialog, ok));
        })
        .Will([=](QDialog& fileDialog) { TypeOrPickFileName(fileDialog, file); });
}

/// The value of the first attribute in the text.
std::string Value(const std::string& text)
{
    const size_t start = text.find('"') + 1;
    return text.substr(start, text.find('"', start) - start);
}

/// Where a browser goes from the page by the URL.
QString Target(const TPath& page, const std::string& url)
{
    return QUrl::fromLocalFile(ToQString(absolute(page).string()))
        .resolved(QUrl(ToQString(url), QUrl::StrictMode))
        .toLocalFile();
}

void ExpectToLeadTo(const std::string& url, const TPath& file, const TPath& page = Page)
{
    EXPECT_EQ(Target(page, url), ToQString(absolute(file).lexically_normal().string())) << url;
}

/// A page in a folder of its own, into which the tests put links to the files that they make.
class LinkPath : public testing::Test {
protected:
    LinkPath()
    {
        create_directories(Page.parent_path());
        program.Open(Page, "");
    }

    /// Makes the file, and runs the command on an empty page; its tag should begin so, and lead to the file.
    void ExpectToLink(const QString& command, const TPath& file, std::string_view opening)
    {
        SCOPED_TRACE(command.toStdString() + " " + file.string());
        create_directories(file.parent_path());
        WriteWholeFile(file, "");
        program.form.ActiveDocument()->ClearAll();
        program.Run(command);
        const std::string tag = program.Text();
        EXPECT_TRUE(tag.starts_with(opening)) << tag;
        ExpectToLeadTo(Value(tag), file);
    }

    TProgram program;
};

} // namespace

TEST_F(LinkPath, EachNameThatBrowseChoosesLeadsToItsFile)
{
    std::vector<std::string> names = {"Notes #1.png",      "50%20Off.png", "Why?.png", " two  blanks .png",
                                      "café Ж 日本 😀.png", "-.png",        "a:b.png"};
    for (char c = '!'; c <= '~'; ++c)
        // The file dialog reads a quote as the bounds of one of several names, which it cannot choose.
        if (std::ispunct(static_cast<unsigned char>(c)) && c != '/' && c != '"')
            names.push_back(std::string("a") + c + "b.png");
    // Beside the page, in a folder below it, and in a folder beside its own.
    std::vector<TPath> files = {"site/pages/img/sub dir/x #?.gif", "site/img/Why?.gif", "site/x.gif"};
    for (const std::string& name : names)
        files.push_back("site/pages" / TPath(name));
    for (const TPath& file : files) {
        WillBrowse(program, "BrowseButton", "BitBtn1", file);
        ExpectToLink("Image1", file, "<img src=\"");
    }
    EXPECT_EQ(RelativeUrl("site/pages/Notes #1.png", "site/pages"), "Notes%20%231.png");
    EXPECT_EQ(RelativeUrl("site/pages/50%20Off.png", "site/pages"), "50%2520Off.png");
    EXPECT_EQ(RelativeUrl("site/img/Why?.gif", "site/pages"), "../img/Why%3F.gif");
    EXPECT_EQ(RelativeUrl("site/x/café.gif", ""), "caf%C3%A9.gif"); // a page without a file
    EXPECT_EQ(RelativeUrl("site/pages/a\"b.gif", "site/pages"), "a%22b.gif");
}

TEST_F(LinkPath, EveryBrowseThatWritesIntoAPageWritesAURLThatLeadsToTheFile)
{
    for (const TPath file : {"site/pages/Notes #1.png", "site/img/50%20Off.png", "site/pages/a/Why?.txt"}) {
        // Without a URL type and a host, the link is relative to the page, not to the root of the disk.
        WillBrowse(program, "BrowseBtn", "OkButton", file);
        ExpectToLink("Link2", file, "<a href=\"");
        WillBrowse(program, "BrowseBtn", "OkButton", file);
        ExpectToLink("MarkasBODY1", file, "<body background=\"");
        program.user.Will([&](QDialog& fileDialog) { TypeOrPickFileName(fileDialog, file); });
        ExpectToLink("EmbedOLEobjectNetscape1", file, "<embed src=\"");

        // The page that the builder makes is HOMEPAGE.HTM in the current folder, until the user names
        // another.
        program.user
            .Will([&](QDialog& builder) {
                for (int page = 0; page < 2; ++page)
                    ClickOn(Child<QWidget>(builder, "NextButton"));
                ClickOn(Child<QWidget>(builder, "ImageBrowseButton"));
                ExpectToLeadTo(TextOf(&Child<QLineEdit>(builder, "ImageFileNameEdit")), file, "HOMEPAGE.HTM");
                builder.reject();
            })
            .Will([&](QDialog& fileDialog) { TypeOrPickFileName(fileDialog, file); });
        program.Run("HTMLPageBuilder1");
    }
}
