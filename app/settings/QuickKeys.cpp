#include "app/settings/QuickKeys.h"

namespace {

std::string KeyName(size_t index)
{
    return {static_cast<char>('A' + index)};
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
        QuickKeys()[i] = settings.ReadString("QuickKeys", KeyName(i));
}

void SaveQuickKeys(TProfile& settings)
{
    for (size_t i = 0; i < QuickKeys().size(); ++i)
        settings.WriteString("QuickKeys", KeyName(i), QuickKeys()[i]);
}
