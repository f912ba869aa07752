// What the settings file keeps about servers. Names compare without letter case. Writing throws TFileError.
#pragma once

#include "platform/base/Files.h"
#include "platform/base/Text.h"

/// A saved configuration.
struct TFtpConfig {
    std::string host;
    std::string username;
    std::string password;
    std::string directory;

    bool operator==(const TFtpConfig&) const = default;
};

/// The newest first.
TStrings ConfigNames();
/// All empty for a name that was never saved.
TFtpConfig ReadConfig(std::string_view name);
/// Adds or rewrites a configuration, and makes it the last one chosen. Does nothing without a name.
void SaveConfig(std::string_view name, const TFtpConfig& config);

std::string LastConfigName();
void SetLastConfigName(std::string_view name);

bool PassiveMode();
void SetPassiveMode(bool passive);

// Where a fetched file came from, so that it finds its way back.
void RememberOrigin(const TPath& file, std::string_view configName, std::string_view directory);
std::string OriginConfigName(const TPath& file);
std::string OriginDirectory(const TPath& file, std::string_view fallback);
