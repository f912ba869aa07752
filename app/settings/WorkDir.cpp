#include "app/settings/WorkDir.h"

#include "platform/base/SettingsFile.h"

namespace {

TPath WorkDir;

} // namespace

TPath WorkDirPath()
{
    return WorkDir.empty() ? SettingsFolder() : WorkDir;
}

TPath WorkDirForWriting()
{
    // A folder that the user set is left as it is: a write into one that is missing says so.
    std::error_code reportedByTheWrite;
    if (WorkDir.empty())
        create_directories(SettingsFolder(), reportedByTheWrite);
    return WorkDirPath();
}

void SetWorkDir(const TPath& directory)
{
    // A relative setting is applied again whenever Setup is used, and must then name the same place.
    std::error_code ignored;
    static const TPath launchDirectory = std::filesystem::current_path(ignored);
    WorkDir = launchDirectory / directory;
    current_path(WorkDir, ignored);
}
