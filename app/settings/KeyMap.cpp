#include "app/settings/KeyMap.h"

#include "platform/base/CodePage.h"

#include <map>

namespace {

constexpr std::string_view MappedCharacters = "[];',./{}:\"<>?~`!@#$%^&*()-_=+";

std::map<char32_t, std::string> Translations;

std::string KeyName(char character)
{
    return std::to_string(static_cast<int>(character));
}

} // namespace

std::string KeyTranslation(char32_t character)
{
    const auto found = Translations.find(character);
    return found == Translations.end() ? std::string() : found->second;
}

void SetKeyTranslation(char character, std::string_view text)
{
    if (MappedCharacters.find(character) != std::string_view::npos)
        Translations[character] = FirstCharacters(text, LongestKeyTranslation);
}

void LoadKeyMap(const TProfile& settings)
{
    for (const char character : MappedCharacters)
        SetKeyTranslation(character, settings.ReadString("KeyMap", KeyName(character), {&character, 1}));
}

void SaveKeyMap(TProfile& settings)
{
    for (const char character : MappedCharacters)
        settings.WriteString("KeyMap", KeyName(character), KeyTranslation(character));
}
