#pragma once

#include "platform/base/Files.h"

#include <QMap>
#include <QString>

struct THelpTopic {
    QString title;
    QString markdown;
};

/// The topics of a help file: a binary Qt resource with one Markdown file for each topic, named after it,
/// and "contexts.txt", whose lines hold a context number and a topic's name.
class THelpFile {
public:
    static constexpr char Contents[] = "contents";

    /// Throws std::runtime_error.
    explicit THelpFile(const TPath& path);

    /// By name.
    const QMap<QString, THelpTopic>& Topics() const { return FTopics; }

    /// The topic's name; for an unknown context, its number, which names no topic.
    QString TopicOfContext(int context) const { return FContexts.value(context, QString::number(context)); }

private:
    QMap<QString, THelpTopic> FTopics;
    QMap<int, QString> FContexts;
};
