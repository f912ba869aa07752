/*
 * Holds the translations in one map shared by the whole program, filled by LoadKeyMap and changed
 * by SetKeyTranslation. LoadKeyMap has to run before SaveKeyMap: a character without an entry
 * reads as empty, which would be saved as its translation.
 */
#include "app/settings/KeyMap.h"

#include "platform/base/CodePage.h"

#include <map>

namespace {

constexpr std::string_view MappedCharacters = "[];',./{}:\"<>?~`!@#$%^&*()-_=+";

std::map<char32_t, std::string> Translations;

// The key is the character's code in decimal, so '[' is stored under "91".
std::string KeyName(char character)
{
    return std::to_string(static_cast<int>(character));
}

/// The one reading of a translation, for loading and for telling what has changed.
std::string StoredTranslation(const TProfile& settings, char character)
{
    return FirstCharacters(settings.ReadString("KeyMap", KeyName(character), {&character, 1}),
                           LongestKeyTranslation);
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
        SetKeyTranslation(character, StoredTranslation(settings, character));
}

void SaveKeyMap(TProfile& settings)
{
    for (const char character : MappedCharacters) {
        // The stored text is compared after the same shortening as on loading, so an overlong
        // entry in the file does not count as changed.
        if (const std::string text = KeyTranslation(character);
            text != StoredTranslation(settings, character))
            settings.WriteString("KeyMap", KeyName(character), text);
    }
}
