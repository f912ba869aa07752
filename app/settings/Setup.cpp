#include "app/settings/Setup.h"

#include "app/settings/SetupKeys.h"
#include "editlib/EditorSettings.h"

namespace {

/// Calls `visit` with the name and the colour of each class of text.
void ForEachClass(auto visit, auto&... syntax)
{
    visit("Text", syntax.text...);
    visit("Tags", syntax.tags...);
    visit("Entities", syntax.entities...);
    visit("Comments", syntax.comments...);
}

/// Calls `visit` with the key and the field of each setting, of every setup given: one list serves reading
/// and writing.
void ForEachSetting(auto visit, auto&... setup)
{
    visit(SyntaxHighlightingSwitch, setup.syntax.enabled...);
    visit(WordWrapSwitch, setup.wordWrap...);
    visit(NewlineAfterTitleSwitch, setup.options.NewlineAfterTitle...);
    visit(LowerCaseTagsSwitch, setup.options.LowerCaseTags...);
    visit(MaximizeSwitch, setup.maximize...);
    visit(ForceHtmlExtSwitch, setup.options.ForceHTMLExt...);
    visit(NeverUseCenterSwitch, setup.options.NeverUseCENTER...);
    visit(UseActualCharactersSwitch, setup.options.UseActualCharacters...);
    visit(DocOptionsDlgSwitch, setup.docOptionsDlg...);
    visit(SpeedBarShownSwitch("Common"), setup.commonBar.displayed...);
    visit(SpeedBarShownSwitch("Standard"), setup.standardBar.displayed...);
    visit(SpeedBarShownSwitch("Extended"), setup.extendedBar.displayed...);
    visit(SpeedBarShownSwitch("Special"), setup.specialBar.displayed...);
    visit(SpeedBarAtTopSwitch("Standard"), setup.standardBar.atTop...);
    visit(SpeedBarAtTopSwitch("Common"), setup.commonBar.atTop...);
    visit(SpeedBarAtTopSwitch("Extended"), setup.extendedBar.atTop...);
    visit(SpeedBarAtTopSwitch("Special"), setup.specialBar.atTop...);
    visit(SyntaxColorSection, setup.syntax...);
    visit(TestProgramText, setup.testProgram...);
    visit(NetscapeDdeSwitch, setup.browserDde...);
    visit(ImageViewerText, setup.imageViewer...);
    visit(WorkDirText, setup.workDir...);
}

void Read(const TProfile& settings, const auto& key, auto& value)
{
    value = key.Read(settings);
}

/// A class takes the colour that the edit windows draw it in, read as they read it. The index that the grid
/// last stored has no say: the components may have been written without it, or it without them.
void Read(const TProfile& settings, std::string_view, TSyntaxSetup& syntax)
{
    ForEachClass(
        [&](const std::string& name, TRgb& color) {
            const auto component = [&](char letter, int usual) {
                return ReadColorComponent(settings, name + letter, usual);
            };
            color = {component('R', color.red), component('G', color.green), component('B', color.blue)};
        },
        syntax);
}

void Write(TProfile& settings, const auto& key, bool value, bool stored)
{
    if (value != stored)
        settings.WriteBool(SetupSection, key.key, value);
}

void Write(TProfile& settings, const TSetupText& key, const std::string& value, const std::string& stored)
{
    if (value != stored)
        settings.WriteString(SetupSection, key.key, value);
}

/// The edit windows read the components, all twelve of them first; the indices are for the colour grid, and
/// a colour that is none of its sixteen leaves the index alone.
void Write(TProfile& settings, std::string_view, const TSyntaxSetup& syntax, const TSyntaxSetup& stored)
{
    ForEachClass(
        [&](const std::string& name, TRgb color, TRgb storedColor) {
            const auto component = [&](char letter, int value, int storedValue) {
                if (value != storedValue)
                    settings.WriteInteger(SyntaxColorSection, name + letter, value);
            };
            component('R', color.red, storedColor.red);
            component('G', color.green, storedColor.green);
            component('B', color.blue, storedColor.blue);
        },
        syntax, stored);
    ForEachClass(
        [&](const std::string& name, TRgb color, TRgb storedColor) {
            const std::optional<TColorIndex> index = StandardIndexOf(color);
            if (index && color != storedColor)
                settings.WriteInteger(SyntaxColorSection, name + "Color", static_cast<int>(*index));
        },
        syntax, stored);
}

} // namespace

TSetup LoadSetup(const TProfile& settings)
{
    TSetup setup;
    ForEachSetting([&](const auto& key, auto& value) { Read(settings, key, value); }, setup);
    return setup;
}

void SaveSetup(TProfile& settings, const TSetup& setup)
{
    const TSetup stored = LoadSetup(settings);
    ForEachSetting([&](const auto& key, const auto& value,
                       const auto& storedValue) { Write(settings, key, value, storedValue); },
                   setup, stored);
}
