#include "platform/desktop/HelpWindow.h"

#include "platform/desktop/Layout.h"
#include "platform/desktop/Modal.h"

#include <QFileInfo>
#include <QKeyEvent>

#include <algorithm>

namespace {

constexpr int TopicNameRole = Qt::UserRole;

} // namespace

THelpWindow::THelpWindow(THelpFile file) : FFile(std::move(file))
{
    setObjectName("HelpWindow");
    setWindowTitle("Vornik Pro Help");
    setAttribute(Qt::WA_QuitOnClose, false);

    QBoxLayout* columns =
        Row({Column({Row({ContentsButton, BackButton}), SearchEdit, TopicList}), TopicView});
    columns->setStretch(0, 2);
    columns->setStretch(1, 5);
    setLayout(columns);
    resize(900, 620);

    SearchEdit->setPlaceholderText("Search");
    SearchEdit->setClearButtonEnabled(true);
    TopicList->setSortingEnabled(true);
    TopicView->setOpenLinks(false);
    TopicView->document()->setDocumentMargin(16);
    ListMatchingTopics();

    OnClick(ContentsButton, [this] { ShowTopic(THelpFile::Contents); });
    OnClick(BackButton, [this] { GoBack(); });
    connect(SearchEdit, &QLineEdit::textChanged, this, &THelpWindow::ListMatchingTopics);
    connect(SearchEdit, &QLineEdit::returnPressed, this, [this] { TopicList->setCurrentRow(0); });
    connect(TopicList, &QListWidget::currentItemChanged, this, [this](const QListWidgetItem* item) {
        if (item)
            FollowLink(item->data(TopicNameRole).toString());
    });
    connect(TopicView, &QTextBrowser::anchorClicked, this,
            [this](const QUrl& link) { FollowLink(QFileInfo(link.path()).baseName()); });
}

void THelpWindow::ShowTopic(const QString& name)
{
    if (!FFile.Topics().contains(name))
        throw std::runtime_error("The help file has no topic \"" + name.toStdString() + "\".");
    if (name != CurrentTopic())
        FVisited << name;
    DisplayCurrentTopic();
}

void THelpWindow::StartSearch()
{
    if (FVisited.isEmpty())
        ShowTopic(THelpFile::Contents);
    SearchEdit->clear();
    SearchEdit->setFocus();
}

void THelpWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        close();
    else
        QWidget::keyPressEvent(event);
}

void THelpWindow::GoBack()
{
    FVisited.removeLast();
    DisplayCurrentTopic();
}

void THelpWindow::DisplayCurrentTopic()
{
    TopicView->setMarkdown(FFile.Topics()[CurrentTopic()].markdown);
    BackButton->setEnabled(FVisited.size() > 1);

    const QSignalBlocker quiet(TopicList);
    TopicList->setCurrentItem(
        TopicList->findItems(FFile.Topics()[CurrentTopic()].title, Qt::MatchExactly).value(0));
}

void THelpWindow::ListMatchingTopics()
{
    const QStringList words = SearchEdit->text().split(u' ', Qt::SkipEmptyParts);
    const QSignalBlocker quiet(TopicList);
    TopicList->clear();
    for (auto topic = FFile.Topics().begin(); topic != FFile.Topics().end(); ++topic) {
        const auto occurs = [&](const QString& word) {
            return topic->markdown.contains(word, Qt::CaseInsensitive);
        };
        if (!std::ranges::all_of(words, occurs))
            continue;
        auto* item = new QListWidgetItem(topic->title);
        item->setData(TopicNameRole, topic.key());
        TopicList->addItem(item);
    }
}

void THelpWindow::FollowLink(const QString& name)
{
    RunGuarded(this, [&] { ShowTopic(name); });
}
