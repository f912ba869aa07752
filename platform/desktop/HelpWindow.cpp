/*
 * Keeps a history of visited topics, the last entry of which is the one on show. Contents, a row
 * of the list and a link in the text all lead to Visit, which adds an entry, while GoBack drops
 * one; both then end in DisplayCurrentTopic. Typing in the search field refills the list through
 * ListMatchingTopics and leaves the text beside it alone. The list also marks the topic on show,
 * with its signals blocked, so that marking is not taken for a choice by the user.
 */
#include "platform/desktop/HelpWindow.h"

#include "platform/desktop/Layout.h"
#include "platform/desktop/Modal.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>

#include <algorithm>

namespace {

constexpr int TopicNameRole = Qt::UserRole;

// True for no words at all, so an empty search keeps every topic.
bool HoldsAll(const QString& text, const QStringList& words)
{
    return std::ranges::all_of(words,
                               [&](const QString& word) { return text.contains(word, Qt::CaseInsensitive); });
}

// Turns "[Size](size.md)" into "[Size", so that a search finds the words a reader sees and not the
// file names behind the links.
QString WithoutLinkTargets(QString markdown)
{
    static const QRegularExpression target(R"(\]\(\w+\.md\))");
    return markdown.remove(target);
}

/// The names of the topics that hold all the words: first those whose title does, and else by title.
QStringList MatchingTopics(const QMap<QString, THelpTopic>& topics, const QStringList& words)
{
    QStringList names = topics.keys();
    names.removeIf(
        [&](const QString& name) { return !HoldsAll(WithoutLinkTargets(topics[name].markdown), words); });
    // False sorts before true, so a title that holds all the words gives the lower key. Titles in
    // lower case settle the order within both groups.
    std::ranges::sort(names, {}, [&](const QString& name) {
        const QString title = topics[name].title;
        return std::pair(!HoldsAll(title, words), title.toLower());
    });
    return names;
}

} // namespace

THelpWindow::THelpWindow(THelpFile file) : FFile(std::move(file))
{
    setObjectName("HelpWindow");
    setWindowTitle("Vornik Pro Help");
    // An open help window does not keep the program running once its other windows are closed.
    setAttribute(Qt::WA_QuitOnClose, false);

    QBoxLayout* columns =
        Row({Column({Row({ContentsButton, BackButton}), SearchEdit, TopicList}), TopicView});
    // Column 1 is the text, which takes the extra width when the window grows.
    columns->setStretch(1, 1);
    setLayout(columns);

    SearchEdit->setPlaceholderText("Search");
    SearchEdit->setClearButtonEnabled(true);
    TopicList->setSpacing(1);
    ListMatchingTopics();
    // The search field is still empty here, so the list holds all topics and its width hint covers
    // the longest title. The scroll bar's width is added so that it won't cut that title when it
    // appears.
    const int scrollBarAndMargins = TopicList->verticalScrollBar()->sizeHint().width() + 16;
    TopicList->setMinimumWidth(TopicList->sizeHintForColumn(0) + scrollBarAndMargins);
    TopicList->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);

    // In the middle of the screen's free area, which leaves room around it for the window's frame. Left to
    // itself, the window manager may put it where its lower part is off the screen.
    const int em = fontInfo().pixelSize();
    // With an em of 16 pixels the wish is 1184 by 864. A free area of 1366 by 768 allows 1229 by
    // 691, so the window becomes 1184 by 691.
    const QRect free = screen()->availableGeometry();
    setGeometry(QStyle::alignedRect(layoutDirection(), Qt::AlignCenter,
                                    QSize(74 * em, 54 * em).boundedTo(free.size() * 0.9), free));
    ConnectControls();
}

void THelpWindow::ConnectControls()
{
    OnClick(ContentsButton, [this] { ShowTopic(THelpFile::Contents); });
    OnClick(BackButton, [this] { GoBack(); });
    // Goes through the button's click, which does nothing while the button is disabled, so the
    // shortcut obeys the same limit as the mouse.
    new QShortcut(QKeySequence("Alt+Left"), this, BackButton, &QPushButton::click);
    new QShortcut(QKeySequence("Ctrl+F"), this, this, &THelpWindow::FocusSearch);
    new QShortcut(QKeySequence("Esc"), this, this, &QWidget::close);

    connect(SearchEdit, &QLineEdit::textChanged, this, &THelpWindow::ListMatchingTopics);
    // Selecting the first row opens its topic through itemSelectionChanged below. The search text
    // stays, so the other matches remain listed.
    connect(SearchEdit, &QLineEdit::returnPressed, this, [this] {
        if (TopicList->count() > 0) {
            TopicList->setCurrentRow(0);
            TopicView->setFocus();
        }
    });
    // Not the current item: a list that has none makes its first one current when Tab passes through.
    connect(TopicList, &QListWidget::itemSelectionChanged, this, [this] {
        // The signal also comes when the selection is emptied; value(0) is then null and the topic
        // stays.
        if (const QListWidgetItem* item = TopicList->selectedItems().value(0))
            FollowLink(item->data(TopicNameRole).toString());
    });
    // A link to "size.md" gives "size", the form in which topics are named.
    connect(TopicView, &QTextBrowser::anchorClicked, this,
            [this](const QUrl& link) { FollowLink(QFileInfo(link.path()).baseName()); });
}

// Visit comes first: if it throws, the search and the focus stay as they were.
void THelpWindow::ShowTopic(const QString& name)
{
    Visit(name);
    SearchEdit->clear();
    TopicView->setFocus(); // so that the keys scroll the text
}

// Checks the name before touching the history, so a failed visit changes nothing. A topic already
// on show is not added again, so neighbouring entries differ and Back leads to another topic.
void THelpWindow::Visit(const QString& name)
{
    if (!FFile.Topics().contains(name))
        throw std::runtime_error("The help file has no topic \"" + name.toStdString() + "\".");
    if (name == CurrentTopic())
        return;
    // Must be read before the new text replaces the old one in the view; GoBack restores it.
    if (!FVisited.isEmpty())
        FVisited.last().scrollPosition = TopicView->verticalScrollBar()->value();
    FVisited.append({name});
    DisplayCurrentTopic();
}

// The first use opens the contents, so that the window is not empty beside the list. ShowTopic
// moves the focus to the text, so FocusSearch has to come last.
void THelpWindow::StartSearch()
{
    if (FVisited.isEmpty())
        ShowTopic(THelpFile::Contents);
    SearchEdit->clear();
    FocusSearch();
}

// Selects the old words so that typing replaces them.
void THelpWindow::FocusSearch()
{
    SearchEdit->setFocus();
    SearchEdit->selectAll();
}

// Needs at least two entries, since the one left after the removal is displayed.
void THelpWindow::GoBack()
{
    TopicView->setFocus(); // before the button is disabled, which would pass the focus to the search field
    FVisited.removeLast();
    DisplayCurrentTopic();
    // Only after the text is displayed, because the scroll bar clips a value to the range of the
    // text it has.
    TopicView->verticalScrollBar()->setValue(FVisited.last().scrollPosition);
}

// Needs a history that is not empty. Back is enabled from two entries on, as the first has nothing
// before it.
void THelpWindow::DisplayCurrentTopic()
{
    TopicView->Display(FFile.Topics()[CurrentTopic()].markdown);
    BackButton->setEnabled(FVisited.size() > 1);
    MarkCurrentTopic();
}

// Words are split at blanks and may stand in any order: "  tab size " searches for "tab" and
// "size".
void THelpWindow::ListMatchingTopics()
{
    const QSignalBlocker quiet(TopicList);
    TopicList->clear();
    for (const QString& name :
         MatchingTopics(FFile.Topics(), SearchEdit->text().split(u' ', Qt::SkipEmptyParts))) {
        // The list given as parent takes in the item and owns it.
        auto* item = new QListWidgetItem(FFile.Topics()[name].title, TopicList);
        item->setData(TopicNameRole, name);
    }
    MarkCurrentTopic();
}

void THelpWindow::MarkCurrentTopic()
{
    // When called from ListMatchingTopics the signals are blocked already; the blocker restores
    // the state it found, so they stay blocked there.
    const QSignalBlocker quiet(TopicList);
    const QString title = FFile.Topics()[CurrentTopic()].title;
    // A search may have left the current topic out of the list; value(0) is then null and no row
    // is marked.
    TopicList->setCurrentItem(TopicList->findItems(title, Qt::MatchExactly).value(0),
                              QItemSelectionModel::ClearAndSelect);
}

// Called from Qt's signals, which an exception must not pass through: a link to an unknown topic
// ends in an error box, and the current topic stays.
void THelpWindow::FollowLink(const QString& name)
{
    RunGuarded(this, [&] { Visit(name); });
}
