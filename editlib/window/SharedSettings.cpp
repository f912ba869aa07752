/*
 * Loads the syntax colors and the word wrap switch from the settings file into the one object that
 * SharedSettings() hands out. Until a load method runs, the built-in defaults stand. Each load
 * calls OpenSettings() again and keeps nothing open.
 */
#include "editlib/window/SharedSettings.h"

#include "editlib/EditorSettings.h"
#include "platform/base/SettingsFile.h"

namespace {

QColor ReadColor(const TProfile& settings, const std::string& name, const QColor& fallback)
{
    // The letter is appended to the name, so "Text" is looked up as TextR, TextG and TextB, each
    // with its own fallback.
    const auto component = [&](char letter, int usual) {
        return ReadColorComponent(settings, name + letter, usual);
    };
    return {component('R', fallback.red()), component('G', fallback.green()),
            component('B', fallback.blue())};
}

} // namespace

void TSharedSettings::LoadColors()
{
    const TProfile settings = OpenSettings(iniFileName);
    const TSyntaxColors defaults;
    colors = {.isOn = SyntaxHighlightingSwitch.Read(settings),
              .text = ReadColor(settings, "Text", defaults.text),
              .tags = ReadColor(settings, "Tags", defaults.tags),
              .entities = ReadColor(settings, "Entities", defaults.entities),
              .comments = ReadColor(settings, "Comments", defaults.comments)};
}

void TSharedSettings::LoadWordWrap()
{
    wordWrap.isOn = WordWrapSwitch.Read(OpenSettings(iniFileName));
}

TSharedSettings& SharedSettings()
{
    static TSharedSettings settings;
    return settings;
}
