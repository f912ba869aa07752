/*
 * Starts the program named in a setting, with one more argument, and does not wait for it to end.
 */
#include "platform/desktop/Programs.h"

#include "platform/desktop/Strings.h"

#include <QFileInfo>
#include <QProcess>

bool StartProgram(std::string_view setting, std::string_view argument)
{
    const QString command = ToQString(setting);
    const QFileInfo file(command);
    // A setting that names an executable file is taken whole, so its path may hold blanks without
    // quotes. Otherwise "editor -n" becomes a program and its first argument.
    QStringList words = file.isFile() && file.isExecutable() ? QStringList(file.absoluteFilePath())
                                                             : QProcess::splitCommand(command);
    if (words.isEmpty())
        return false;
    const QString program = words.takeFirst();
    // The argument is added as a single word, blanks and all, after those of the setting.
    return QProcess::startDetached(program, words << ToQString(argument));
}
