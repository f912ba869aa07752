#include "app/settings/Setup.h"

#include "platform/base/SettingsFile.h"

namespace {

constexpr std::string_view SetupSection = "Setup";
constexpr std::string_view ColorSection = "Syntax Highlighting";

/// Calls `visit` with the name and the colour of each class of text.
void ForEachClass(auto& syntax, auto visit)
{
    visit("Text", syntax.text);
    visit("Tags", syntax.tags);
    visit("Entities", syntax.entities);
    visit("Comments", syntax.comments);
}

/// Calls `visit` with the key and the field of each setting: one list serves reading and writing.
void ForEachSetting(auto& setup, auto visit)
{
    visit("SyntaxHighlighting", setup.syntax.enabled);
    visit("WordWrap", setup.wordWrap);
    visit("NewlineAfterTitle", setup.options.NewlineAfterTitle);
    visit("LowerCaseTags", setup.options.LowerCaseTags);
    visit("Maximize", setup.maximize);
    visit("ForceHTMLExt", setup.options.ForceHTMLExt);
    visit("NeverUseCENTER", setup.options.NeverUseCENTER);
    visit("UseActualCharacters", setup.options.UseActualCharacters);
    visit("DocOptionsDlg", setup.docOptionsDlg);
    visit("DisplayCommonSpeedBar", setup.commonBar.displayed);
    visit("DisplayStandardSpeedBar", setup.standardBar.displayed);
    visit("DisplayExtendedSpeedBar", setup.extendedBar.displayed);
    visit("DisplaySpecialSpeedBar", setup.specialBar.displayed);
    visit("StandardTop", setup.standardBar.atTop);
    visit("CommonTop", setup.commonBar.atTop);
    visit("ExtendedTop", setup.extendedBar.atTop);
    visit("SpecialTop", setup.specialBar.atTop);
    visit(ColorSection, setup.syntax);
    visit("TestProgram", setup.testProgram);
    visit("NetscapeDDE", setup.browserDde);
    visit("ImageViewer", setup.imageViewer);
    visit("WorkDir", setup.workDir);
}

void Read(const TProfile& settings, std::string_view key, bool& value)
{
    value = settings.ReadBool(SetupSection, key, value);
}

void Read(const TProfile& settings, std::string_view key, std::string& value)
{
    value = settings.ReadString(SetupSection, key);
}

/// A class takes the colour that the edit windows draw it in, read as they read it, so that a confirmation
/// leaves it as it is. The index that the grid last stored has no say: the components may have been written
/// without it, or it without them.
void Read(const TProfile& settings, std::string_view, TSyntaxSetup& syntax)
{
    ForEachClass(syntax, [&](const std::string& name, TRgb& color) {
        const auto component = [&](char letter, int usual) {
            return ReadColorComponent(settings, name + letter, usual);
        };
        color = {component('R', color.red), component('G', color.green), component('B', color.blue)};
    });
}

void Write(TProfile& settings, std::string_view key, bool value)
{
    settings.WriteBool(SetupSection, key, value);
}

void Write(TProfile& settings, std::string_view key, const std::string& value)
{
    settings.WriteString(SetupSection, key, value);
}

/// The edit windows read the components, all twelve of them first; the indices are for the colour grid, and
/// a colour that is none of its sixteen leaves the index alone.
void Write(TProfile& settings, std::string_view, const TSyntaxSetup& syntax)
{
    ForEachClass(syntax, [&](const std::string& name, TRgb color) {
        settings.WriteInteger(ColorSection, name + "R", color.red);
        settings.WriteInteger(ColorSection, name + "G", color.green);
        settings.WriteInteger(ColorSection, name + "B", color.blue);
    });
    ForEachClass(syntax, [&](const std::string& name, TRgb color) {
        if (const std::optional<TColorIndex> index = StandardIndexOf(color))
            settings.WriteInteger(ColorSection, name + "Color", static_cast<int>(*index));
    });
}

} // namespace

TSetup LoadSetup(const TProfile& settings)
{
    TSetup setup;
    ForEachSetting(setup, [&](std::string_view key, auto& value) { Read(settings, key, value); });
    return setup;
}

void SaveSetup(TProfile& settings, const TSetup& setup)
{
    ForEachSetting(setup, [&](std::string_view key, const auto& value) { Write(settings, key, value); });
}
