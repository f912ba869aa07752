#include "app/settings/WorkDir.h"

namespace {

TPath WorkDir;

} // namespace

TPath WorkDirPath()
{
    std::error_code ignored;
    return WorkDir.empty() ? std::filesystem::current_path(ignored) : WorkDir;
}

void SetWorkDir(const TPath& directory)
{
    // A relative setting is applied again whenever Setup is used, and must then name the same place.
    std::error_code ignored;
    static const TPath launchDirectory = std::filesystem::current_path(ignored);
    WorkDir = launchDirectory / directory;
    current_path(WorkDir, ignored);
}
