/*
 * Keeps the twenty-six texts in one array shared by the whole program and carries them to and from
 * the settings, where index 0 has the key "A" and 25 has "Z".
 */
#include "app/settings/QuickKeys.h"

namespace {

std::string KeyName(size_t index)
{
    return {static_cast<char>('A' + index)};
}

std::string StoredText(const TProfile& settings, size_t index)
{
    return settings.ReadString("QuickKeys", KeyName(index));
}

} // namespace

std::array<std::string, 26>& QuickKeys()
{
    static std::array<std::string, 26> texts;
    return texts;
}

void LoadQuickKeys(const TProfile& settings)
{
    for (size_t i = 0; i < QuickKeys().size(); ++i)
        QuickKeys()[i] = StoredText(settings, i);
}

void SaveQuickKeys(TProfile& settings)
{
    for (size_t i = 0; i < QuickKeys().size(); ++i) {
        // Compared with the settings as they are now, not as last loaded.
        if (QuickKeys()[i] != StoredText(settings, i))
            settings.WriteString("QuickKeys", KeyName(i), QuickKeys()[i]);
    }
}
