/*
 * Declares the help window, its controls and its history of visits. The controls are made by the
 * member initialisers, so they exist before the constructor's body lays them out and connects
 * them.
 */
#pragma once

#include "platform/desktop/Controls.h"
#include "platform/desktop/HelpFile.h"
#include "platform/desktop/HelpView.h"

#include <QListWidget>

/// The help viewer: a searchable list of topics beside the topic being read.
class THelpWindow : public QWidget {
    Q_OBJECT

public:
    explicit THelpWindow(THelpFile file);

    const THelpFile& File() const { return FFile; }
    // Empty until the first topic has been visited.
    QString CurrentTopic() const { return FVisited.isEmpty() ? QString() : FVisited.last().topic; }

    /// Ends a search. Throws std::runtime_error when there is no such topic.
    void ShowTopic(const QString& name);
    // Clears the old search and puts the focus in the search field, opening the contents first if
    // no topic has been read yet.
    void StartSearch();

private:
    struct TVisit {
        QString topic;
        // Filled in when the reader goes on to another topic; until then it stays 0.
        int scrollPosition = 0;
    };

    void ConnectControls();
    void Visit(const QString& name);
    void FocusSearch();
    void GoBack();
    void DisplayCurrentTopic();
    void ListMatchingTopics();
    void MarkCurrentTopic();
    void FollowLink(const QString& name);

    THelpFile FFile;
    // The path to the current topic, oldest first. Going back removes the last entry for good, so
    // there is no way forward again.
    QList<TVisit> FVisited;

    QPushButton* const ContentsButton = NewButton("ContentsButton", "&Contents");
    QPushButton* const BackButton = NewButton("BackButton", "&Back");
    QLineEdit* const SearchEdit = NewEdit("SearchEdit");
    QListWidget* const TopicList = NewNamed<QListWidget>("TopicList");
    THelpView* const TopicView = NewNamed<THelpView>("TopicView");
};
