#include "remote/protocol/FtpSettings.h"

#include "platform/base/SettingsFile.h"
#include "remote/protocol/Scrambler.h"

#include <algorithm>

namespace {

constexpr std::string_view NamesSection = "FTPCfg";
constexpr std::string_view LastConfigKey = "LastCfg";
constexpr std::string_view OriginConfigs = "Remote Files";
constexpr std::string_view OriginDirectories = "Remote Paths";

std::string ConfigSection(std::string_view name)
{
    return "FTPCfg:" + std::string(name);
}

} // namespace

TStrings ConfigNames()
{
    const TProfile settings = OpenSettings();
    TStrings names;
    while (true) {
        std::string name = settings.ReadString(NamesSection, std::to_string(names.size()));
        if (name.empty())
            return names;
        names.push_back(std::move(name));
    }
}

TFtpConfig ReadConfig(std::string_view name)
{
    const TProfile settings = OpenSettings();
    const std::string section = ConfigSection(name);
    return {.host = settings.ReadString(section, "Host"),
            .username = settings.ReadString(section, "Username"),
            .password = UnscramblePassword(settings.ReadString(section, "Password")),
            .directory = settings.ReadString(section, "Dir")};
}

void SaveConfig(std::string_view name, const TFtpConfig& config)
{
    if (name.empty())
        return;
    TStrings names = ConfigNames();
    if (std::ranges::none_of(names,
                             [&](const std::string& listed) { return EqualsIgnoringCase(listed, name); }))
        names.emplace(names.begin(), name);

    TProfile settings = OpenSettings();
    settings.EraseSection(NamesSection);
    for (size_t i = 0; i < names.size(); ++i)
        settings.WriteString(NamesSection, std::to_string(i), names[i]);
    settings.WriteString(NamesSection, LastConfigKey, name);

    const std::string section = ConfigSection(name);
    settings.WriteString(section, "Host", config.host);
    settings.WriteString(section, "Username", config.username);
    settings.WriteString(section, "Password", ScramblePassword(config.password));
    settings.WriteString(section, "Dir", config.directory);
    settings.Save();
}

std::string LastConfigName()
{
    return OpenSettings().ReadString(NamesSection, LastConfigKey);
}

void SetLastConfigName(std::string_view name)
{
    if (name == LastConfigName())
        return;
    TProfile settings = OpenSettings();
    settings.WriteString(NamesSection, LastConfigKey, name);
    settings.Save();
}

bool PassiveMode()
{
    return OpenSettings().ReadBool("FTP", "PASV", false);
}

void SetPassiveMode(bool passive)
{
    TProfile settings = OpenSettings();
    settings.WriteBool("FTP", "PASV", passive);
    settings.Save();
}

void RememberOrigin(const TPath& file, std::string_view configName, std::string_view directory)
{
    TProfile settings = OpenSettings();
    settings.WriteString(OriginConfigs, file.string(), configName);
    settings.WriteString(OriginDirectories, file.string(), directory);
    settings.Save();
}

std::string OriginConfigName(const TPath& file)
{
    return OpenSettings().ReadString(OriginConfigs, file.string());
}

std::string OriginDirectory(const TPath& file, std::string_view fallback)
{
    return OpenSettings().ReadString(OriginDirectories, file.string(), fallback);
}
