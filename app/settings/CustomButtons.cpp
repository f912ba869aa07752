/*
 * Stores each button in three places of one profile: its caption under its number in a common
 * section, and its opening and closing lines in two sections of its own, such as "Button 3" and
 * "Button 3A". Loading and saving build these names with the same helpers, so the two stay in
 * step.
 */
#include "app/settings/CustomButtons.h"

#include "app/settings/WorkDir.h"
#include "platform/base/Profile.h"

namespace {

constexpr std::string_view CaptionSection = "Custom Buttons";

TProfile OpenButtonFile()
{
    return TProfile(WorkDirFile(CustomButtonFileName));
}

std::string OpeningSection(int number)
{
    return "Button " + std::to_string(number);
}

std::string ClosingSection(int number)
{
    return OpeningSection(number) + "A";
}

TStrings ReadLines(const TProfile& file, std::string_view section)
{
    TStrings lines = file.ReadSectionValues(section);
    std::erase(lines, "");
    return lines;
}

void WriteLines(TProfile& file, std::string_view section, const TStrings& lines)
{
    // Erased first, because a shorter text would otherwise keep the old tail: two lines written
    // over five would leave keys 2 to 4 behind.
    file.EraseSection(section);
    for (size_t i = 0; i < lines.size(); ++i)
        file.WriteString(section, std::to_string(i), lines[i]);
}

} // namespace

TCustomButtonDefinition LoadCustomButton(int number)
{
    const TProfile file = OpenButtonFile();
    return {.caption = file.ReadString(CaptionSection, std::to_string(number)),
            .opening = ReadLines(file, OpeningSection(number)),
            .closing = ReadLines(file, ClosingSection(number))};
}

TStrings LoadCustomButtonCaptions()
{
    const TProfile file = OpenButtonFile();
    TStrings captions;
    // A missing caption still takes its place as an empty string, so button n is found at index n
    // - 1.
    for (int number = 1; number <= CustomButtonCount; ++number)
        captions.push_back(file.ReadString(CaptionSection, std::to_string(number)));
    return captions;
}

void SaveCustomButton(int number, const TCustomButtonDefinition& button)
{
    TProfile file(WorkDirFileForWriting(CustomButtonFileName));
    WriteLines(file, OpeningSection(number), button.opening);
    WriteLines(file, ClosingSection(number), button.closing);
    file.WriteString(CaptionSection, std::to_string(number), button.caption);
    file.Save();
}
