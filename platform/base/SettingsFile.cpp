/*
 * Works out the per-user settings folder from the environment and opens profiles there with
 * owner-only access.
 */
#include "platform/base/SettingsFile.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace {

TPath HomeFolder()
{
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    // Reached when HOME is unset or empty.
    const passwd* account = getpwuid(getuid());
    return account ? account->pw_dir : "/";
}

} // namespace

TPath SettingsFolder()
{
    const char* configured = std::getenv("XDG_CONFIG_HOME");
    // A relative path does not count: "conf" falls back to .config/vornikax under the home folder,
    // "/conf" gives /conf/vornikax.
    return (configured && *configured == '/' ? TPath(configured) : HomeFolder() / ".config") / "vornikax";
}

TProfile OpenSettings(const TPath& name)
{
    // The program's own file is the same one in any spelling.
    const TPath file = EqualsIgnoringCase(name.string(), SettingsFileName) ? TPath(SettingsFileName) : name;
    return TProfile(file.has_parent_path() ? file : SettingsFolder() / file, TFileAccess::OwnerOnly);
}
