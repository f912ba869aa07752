#include "platform/desktop/HelpFile.h"

#include "platform/desktop/Strings.h"

#include <QDir>
#include <QResource>

namespace {

QString ResourceText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

THelpFile::THelpFile(const TPath& path)
{
    const QString fileName = ToQString(path.string());
    if (!QResource::registerResource(fileName, "/help"))
        throw std::runtime_error("The help file " + path.string() + " is missing or damaged.");

    const QDir folder(":/help");
    for (const QFileInfo& file : folder.entryInfoList({"*.md"})) {
        const QString markdown = ResourceText(file.filePath());
        FTopics[file.baseName()] = {markdown.section(u'\n', 0, 0).section(u' ', 1), markdown};
    }
    for (const QString& line : ResourceText(folder.filePath("contexts.txt")).split(u'\n')) {
        const QStringList words = line.split(u' ', Qt::SkipEmptyParts);
        if (words.size() == 2)
            FContexts[words[0].toInt()] = words[1];
    }
    QResource::unregisterResource(fileName, "/help");
}
