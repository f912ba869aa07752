#pragma once

#include "platform/desktop/Controls.h"
#include "platform/desktop/HelpFile.h"

#include <QListWidget>
#include <QTextBrowser>

/// The help viewer: a searchable list of topics beside the topic being read.
class THelpWindow : public QWidget {
    Q_OBJECT

public:
    explicit THelpWindow(THelpFile file);

    const THelpFile& File() const { return FFile; }
    QString CurrentTopic() const { return FVisited.isEmpty() ? QString() : FVisited.last(); }

    /// Throws std::runtime_error when there is no such topic.
    void ShowTopic(const QString& name);
    void StartSearch();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void GoBack();
    void DisplayCurrentTopic();
    void ListMatchingTopics();
    void FollowLink(const QString& name);

    THelpFile FFile;
    QStringList FVisited;

    QPushButton* const ContentsButton = NewButton("ContentsButton", "&Contents");
    QPushButton* const BackButton = NewButton("BackButton", "&Back");
    QLineEdit* const SearchEdit = NewEdit("SearchEdit");
    QListWidget* const TopicList = NewNamed<QListWidget>("TopicList");
    QTextBrowser* const TopicView = NewNamed<QTextBrowser>("TopicView");
};
