#include "app/settings/WorkDir.h"

#include "platform/base/FileWriter.h"
#include "platform/base/SettingsFile.h"

namespace {

TPath WorkDir;

/// The current directory when the program began, before any working directory was entered.
const TPath& StartFolder()
{
    std::error_code ignored;
    static const TPath folder = std::filesystem::current_path(ignored);
    return folder;
}

/// These files were once kept in the folder that the program was started from. While they live beside the
/// settings, one that is missing there is copied from that folder, and the old one stays as it was. Only the
/// copy is changed from then on, so it is made once, and never over a file of the same name.
/// Throws TFileError when an old file cannot be copied.
TPath CarriedOver(std::string_view name)
{
    const TPath path = WorkDirPath() / name;
    const TPath old = StartFolder() / name;
    std::error_code missing;
    if (!WorkDir.empty() || exists(path, missing) || !is_regular_file(old, missing))
        return path;
    const std::string contents = ReadWholeFile(old);
    WriteWholeFile(WorkDirForWriting() / name, contents);
    return path;
}

} // namespace

TPath WorkDirPath()
{
    return WorkDir.empty() ? SettingsFolder() : WorkDir;
}

TPath WorkDirFile(std::string_view name)
{
    try {
        return CarriedOver(name);
    } catch (const TFileError&) {
        // Still read where it is, so that nothing seems lost; a change to it says why it cannot be made.
        return StartFolder() / name;
    }
}

TPath WorkDirForWriting()
{
    // A folder that the user set is left as it is: a write into one that is missing says so.
    std::error_code reportedByTheWrite;
    if (WorkDir.empty())
        create_directories(SettingsFolder(), reportedByTheWrite);
    return WorkDirPath();
}

TPath WorkDirFileForWriting(std::string_view name)
{
    const TPath path = CarriedOver(name);
    WorkDirForWriting();
    return path;
}

void SetWorkDir(const TPath& directory)
{
    // A relative setting is applied again whenever Setup is used, and must then name the same place.
    std::error_code ignored;
    WorkDir = StartFolder() / directory;
    current_path(WorkDir, ignored);
}
