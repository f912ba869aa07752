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
    // In one pass over the file, for there may be many thousands.
    std::unordered_map<std::string, std::string> entries = OpenSettings().ReadSection(NamesSection);
    TStrings names;
    for (auto entry = entries.find("0"); entry != entries.end() && !entry->second.empty();
         entry = entries.find(std::to_string(names.size())))
        names.push_back(std::move(entry->second));
    return names;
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

    std::vector<std::pair<std::string, std::string>> entries;
    for (size_t i = 0; i < names.size(); ++i)
        entries.emplace_back(std::to_string(i), std::move(names[i]));
    entries.emplace_back(LastConfigKey, name);
    TProfile settings = OpenSettings();
    settings.ReplaceSection(NamesSection, entries);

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
