/*
 * Checks the built help file against the program's own sources, and drives the help window as a
 * user would. The HelpTopics tests load the file into a THelpFile and search its markdown with
 * patterns, without showing a window. The Help tests queue steps in a TScriptedUser before they
 * open a modal dialog; the steps then run while the dialog blocks the test. Those steps find the
 * visible help window among the application's top-level widgets, so the help must have been opened
 * before they look for it.
 */
#include "platform/desktop/Help.h"
#include "platform/desktop/Dialog.h"
#include "platform/desktop/FileDialogs.h"
#include "platform/desktop/HelpWindow.h"
#include "platform/desktop/Strings.h"
#include "tests/support/ScriptedUser.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTextBlock>

#include <set>

using testing::ElementsAre;
using testing::IsSupersetOf;

namespace {

constexpr char BuiltHelpFile[] = VORNIK_BUILD_DIR "/bin/VORNIKAX.HLP";

/// What the pattern's group captures, wherever it matches.
std::set<QString> Captures(const QString& text, const QString& pattern)
{
    std::set<QString> found;
    for (const QRegularExpressionMatch& match : QRegularExpression(pattern).globalMatch(text))
        found.insert(match.captured(1));
    return found;
}

QString ProgramSources()
{
    std::string sources;
    // The tests are not scanned, so a topic that a test makes up, such as "nonsense" below, is not
    // demanded of the help file.
    for (const char* folder : {"app", "editlib", "platform", "remote"}) {
        const TPath top = TPath(VORNIK_SOURCE_DIR) / folder;
        for (const TPath& file : std::filesystem::recursive_directory_iterator(top)) {
            if (file.extension() == ".cpp" || file.extension() == ".h")
                sources += ReadWholeFile(file);
        }
    }
    return ToQString(sources);
}

THelpWindow& ShownHelp()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // A help window that exists but is hidden is passed over. Throwing at the end spares
        // callers a null check, and lets a test assert that no help is shown.
        if (auto* help = qobject_cast<THelpWindow*>(window); help && help->isVisible())
            return *help;
    }
    throw std::runtime_error("The help is not shown");
}

/// Through the window system, which is where a modal dialog keeps input from the windows that it blocks.
void ClickAsUser(QWidget& control, QPoint point)
{
    QWidget* window = control.window();
    // The event goes to the native window, so the point is mapped from the control's coordinates
    // to the window's. The window must have been shown, or it has no handle yet.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, control.mapTo(window, point));
}

void ClickLink(QTextBrowser& view, const QString& text)
{
    QTextCursor link = view.document()->find(text);
    // Setting the position drops the selection and puts the cursor one character into the link, so
    // that its rectangle lies on the link. The rectangle is taken after the scrolling, as it is
    // relative to the viewport.
    link.setPosition(link.selectionStart() + 1);
    view.setTextCursor(link); // which scrolls there
    ClickAsUser(*view.viewport(), view.cursorRect(link).center());
}

void ClickHelpButton(const QDialog& dialog)
{
    QPushButton* help = Child<QDialogButtonBox>(dialog).button(QDialogButtonBox::Help);
    // A failed assertion returns from this helper alone; the step that called it goes on.
    ASSERT_NE(help, nullptr);
    help->click();
}

class TRuleDialog : public TDialog {
public:
    explicit TRuleDialog(QWidget* owner) : TDialog(owner, "RuleDialog", "Rule")
    {
        setLayout(Column({Buttons({.cancel = "CancelButton", .help = "HelpButton", .helpTopic = "hr"})}));
    }
};

class Help : public testing::Test {
protected:
    void SetUp() override { FMainWindow.show(); }
    // Undoes the change of a test that points the help at another file, so that the next test
    // finds the built one.
    void TearDown() override { SetHelpFile(BuiltHelpFile); }

    QWidget FMainWindow;
    TScriptedUser FUser;
};

} // namespace

TEST(HelpTopics, AllThatTheProgramAsksForExist)
{
    const QString sources = ProgramSources();
    // Takes the name from an assignment or from the second argument of a call: `.helpTopic = "hr"`
    // gives hr. Excluding commas and semicolons keeps the first argument from running on into
    // other code.
    const auto names = Captures(sources, R"re((?:helpTopic\s*=|ShowHelpTopic\([^,;]*,)\s*"([^"]*)")re");
    // The number must start with 1 to 9, so a context of 0 is not collected.
    const auto contexts = Captures(sources, R"((?:helpContext\s*=|ShowHelpContext\([^,;]*,)\s*([1-9]\d*))");

    // Each way of asking is among these, so the scan cannot go blind unnoticed.
    EXPECT_THAT(names, IsSupersetOf<QString>({"acknow", "using_help", "open_remote_file", "setup_options",
                                              "setup_paths", "setup_speedbars", "setup_colors",
                                              "setup_keyboard", "setup_quickkeys"}));
    EXPECT_THAT(contexts, IsSupersetOf<QString>({"7", "14"}));

    const THelpFile file(BuiltHelpFile);
    for (const QString& name : names)
        EXPECT_TRUE(file.Topics().contains(name)) << "No topic " << name.toStdString();
    for (const QString& context : contexts) {
        EXPECT_TRUE(file.Topics().contains(file.TopicOfContext(context.toInt())))
            << "No topic for context " << context.toStdString();
    }
}

TEST(HelpTopics, AllLinksResolveAndTheContentsListsEveryTopic)
{
    const THelpFile file(BuiltHelpFile);
    // Captures the target between the parentheses: `[Rule](hr.md)` gives hr.md.
    const auto linksOf = [](const THelpTopic& topic) { return Captures(topic.markdown, R"(\]\(([^)]*)\))"); };
    std::set<QString> fileNames;
    for (const QString& name : file.Topics().keys())
        fileNames.insert(name + ".md");

    for (const THelpTopic& topic : file.Topics())
        EXPECT_THAT(linksOf(topic), testing::IsSubsetOf(fileNames)) << topic.title.toStdString();
    // The contents need not link to themselves. Equality then works both ways: a topic that is not
    // listed fails, and so does a link to an unknown one.
    fileNames.erase("contents.md");
    EXPECT_EQ(linksOf(file.Topics()[THelpFile::Contents]), fileNames);
}

TEST(HelpTopics, DescribeTheCommandsThatNoTagExplains)
{
    const THelpFile file(BuiltHelpFile);
    QString help;
    // Simplifying turns line breaks into single spaces, so a command's name is found even when it
    // wraps. The added space keeps the last word of a topic apart from the first of the next.
    for (const THelpTopic& topic : file.Topics())
        help += topic.markdown.simplified() + " ";
    for (const char* command : {"Standard Document Outline", "Insert Current Time", "Soft Hyphen",
                                "Word Break", "Arrange Icons", "Minimize All"})
        EXPECT_TRUE(help.contains(command)) << command;
}

TEST(HelpTopics, TheCopyLimitIsGivenInBytes)
{
    // In a UTF-8 page a character takes up to four bytes of the limit, so a count of characters misleads.
    const THelpFile file(BuiltHelpFile);
    const QRegularExpression limit(R"(16,(?:000|383) (\w+))");
    int mentions = 0;
    for (const THelpTopic& topic : file.Topics()) {
        // Without its asterisks, "**16,000** bytes" matches the pattern too.
        const QString text = topic.markdown.simplified().remove(u'*');
        for (const QRegularExpressionMatch& match : limit.globalMatch(text)) {
            ++mentions;
            EXPECT_EQ(match.captured(1), "bytes") << topic.title.toStdString();
        }
    }
    // Keeps the test from passing because the pattern found nothing.
    EXPECT_GE(mentions, 2);
}

TEST(HelpTopics, EachHasItsOwnTitleAndNoTagOutsideBackticks)
{
    const THelpFile file(BuiltHelpFile);
    std::set<QString> titles;
    for (const THelpTopic& topic : file.Topics()) {
        SCOPED_TRACE(topic.title.toStdString());
        EXPECT_TRUE(topic.markdown.startsWith("# "));
        // The insertion reports false for a title that an earlier topic already has.
        EXPECT_TRUE(titles.insert(topic.title).second);
        // Markdown would obey such a tag or entity rather than show it.
        const QString prose = QString(topic.markdown).remove(QRegularExpression("`+[^`]+`+"));
        EXPECT_THAT(Captures(prose, R"((<\S+|&#?\w+;))"), ElementsAre());
    }
}

TEST_F(Help, AMissingFileOrTopicGetsAMessage)
{
    // The order matters: the unknown topic is asked for while the built file is still set, so the
    // two calls fail for different reasons.
    ShowHelpTopic(&FMainWindow, "nonsense");
    SetHelpFile("gone.hlp");
    ShowHelpContents(&FMainWindow);
    EXPECT_THAT(FUser.TakeMessages(), ElementsAre("Error: The help file has no topic \"nonsense\".",
                                                  "Error: The help file gone.hlp is missing or damaged."));
    EXPECT_ANY_THROW(ShownHelp());
}

TEST_F(Help, OpensFromADialogAndWorksWhileThatIsUp)
{
    FUser.Will([](QDialog& dialog) {
        ClickHelpButton(dialog);
        THelpWindow& help = ShownHelp();
        EXPECT_EQ(help.CurrentTopic(), "hr");

        auto& search = Child<QLineEdit>(help, "SearchEdit");
        ClickAsUser(search, search.rect().center());
        TypeKeys(help, "setup_paths\r");
        EXPECT_EQ(Child<QListWidget>(help).count(), 0) << "The target of a link is not part of the text";

        search.clear();
        TypeKeys(help, "REGULAR\t");
        EXPECT_EQ(help.CurrentTopic(), "hr") << "Tab only passes through the list";
        // Tab has moved the focus on, so it goes back to the search field before Return opens the
        // first match.
        search.setFocus();
        TypeKeys(help, "\r");
        EXPECT_EQ(help.CurrentTopic(), "expressions") << "A match in the title comes first";

        auto& view = Child<QTextBrowser>(help);
        ClickLink(view, "Intelligent Tag Insertion");
        EXPECT_EQ(help.CurrentTopic(), "intelligent_tags");

        auto& back = Child<QPushButton>(help, "BackButton");
        ClickAsUser(back, back.rect().center());
        // Back leads to the topic before the link, "expressions", whose first block is its title.
        EXPECT_EQ(view.document()->firstBlock().text(), "Regular Expressions");

        ClickHelpButton(dialog);
        EXPECT_EQ(help.CurrentTopic(), "hr");
        // Asking for help again also clears the search, which still held "REGULAR".
        EXPECT_EQ(search.text(), "");
        dialog.reject();
    });
    TRuleDialog(&FMainWindow).ShowModal();
}

TEST_F(Help, OpensFromAFileDialogByNumberOrName)
{
    const std::pair<TFileDialog, QString> cases[] = {
        {{.helpContext = 7}, "save_file"},
        {{.helpTopic = "inline_img"}, "inline_img"},
    };
    for (const auto& [options, topic] : cases) {
        FUser.Will([](QDialog& dialog) {
            ClickHelpButton(dialog);
            // Help must not close the file dialog, as its other buttons would.
            EXPECT_TRUE(dialog.isVisible());
            dialog.reject();
        });
        ChooseFileToOpen(&FMainWindow, options);
        // The help is looked up after the file dialog has closed, so it has to outlive the dialog
        // that opened it.
        EXPECT_EQ(ShownHelp().CurrentTopic(), topic);
    }
}
