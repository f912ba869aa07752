#include "editlib/window/SharedSettings.h"

#include "platform/base/SettingsFile.h"

#include <charconv>

namespace {

/// The leading decimal digits of a value; 0 when it has none, so a sign makes it 0.
int ReadNumber(const TProfile& settings, std::string_view section, std::string_view key, int fallback)
{
    const std::string text = settings.ReadString(section, key);
    int number = text.empty() ? fallback : 0;
    if (!text.empty() && text.front() >= '0' && text.front() <= '9')
        std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

QColor ReadColor(const TProfile& settings, const std::string& name, const QColor& fallback)
{
    const auto component = [&](char letter, int usual) {
        return ReadNumber(settings, "Syntax Highlighting", name + letter, usual) & 0xFF;
    };
    return {component('R', fallback.red()), component('G', fallback.green()),
            component('B', fallback.blue())};
}

} // namespace

void TSharedSettings::LoadColors()
{
    const TProfile settings = OpenSettings(iniFileName);
    const TSyntaxColors defaults;
    colors = {.isOn = ReadNumber(settings, "Setup", "SyntaxHighlighting", defaults.isOn) != 0,
              .text = ReadColor(settings, "Text", defaults.text),
              .tags = ReadColor(settings, "Tags", defaults.tags),
              .entities = ReadColor(settings, "Entities", defaults.entities),
              .comments = ReadColor(settings, "Comments", defaults.comments)};
}

void TSharedSettings::LoadWordWrap()
{
    wordWrap.isOn = ReadNumber(OpenSettings(iniFileName), "Setup", "WordWrap", 0) != 0;
}

TSharedSettings& SharedSettings()
{
    static TSharedSettings settings;
    return settings;
}
