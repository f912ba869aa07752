/*
 * Finds the switches of a speed bar by its name in one constant table, so that the key and its
 * usual value stay together. A name that is not in the table throws std::logic_error.
 */
#include "app/settings/SetupKeys.h"

#include <algorithm>
#include <stdexcept>

namespace {

struct TSpeedBarKeys {
    std::string_view bar;
    TSetupSwitch shown;
    TSetupSwitch atTop;
};

constexpr TSpeedBarKeys SpeedBarKeys[] = {
    {"Standard", {"DisplayStandardSpeedBar", true}, {"StandardTop", true}},
    {"Common", {"DisplayCommonSpeedBar", true}, {"CommonTop", true}},
    {"Extended", {"DisplayExtendedSpeedBar", true}, {"ExtendedTop", false}},
    {"Special", {"DisplaySpecialSpeedBar", true}, {"SpecialTop", false}},
    {"Custom", {"DisplayCustomSpeedBar", true}, {}},
};

const TSpeedBarKeys& KeysOf(std::string_view bar)
{
    const auto* found = std::ranges::find(SpeedBarKeys, bar, &TSpeedBarKeys::bar);
    if (found == std::end(SpeedBarKeys))
        throw std::logic_error("no speed bar " + std::string(bar));
    return *found;
}

} // namespace

TSetupSwitch SpeedBarShownSwitch(std::string_view bar)
{
    return KeysOf(bar).shown;
}

TSetupSwitch SpeedBarAtTopSwitch(std::string_view bar)
{
    const TSetupSwitch atTop = KeysOf(bar).atTop;
    // "Custom" is in the table, but with an empty switch for its place, so asking for it ends here
    // instead of reading a key without a name.
    if (atTop.key.empty())
        throw std::logic_error("the speed bar " + std::string(bar) + " has no place to choose");
    return atTop;
}
