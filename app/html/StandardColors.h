// The sixteen colours on offer for a page and for syntax highlighting.
#pragma once

#include <array>
#include <cstddef>
#include <optional>

/// The numbers are stored in the settings file, so the order is fixed.
enum class TColorIndex {
    Black,
    Maroon,
    Green,
    Olive,
    Navy,
    Purple,
    Teal,
    Silver,
    Gray,
    Red,
    Lime,
    Yellow,
    Blue,
    Fuchsia,
    Aqua,
    White
};

inline constexpr int StandardColorCount = 16;

struct TRgb {
    int red;
    int green;
    int blue;

    bool operator==(const TRgb&) const = default;
};

constexpr TRgb StandardColor(TColorIndex index)
{
    constexpr std::array<int, StandardColorCount> values = {0x000000, 0x800000, 0x008000, 0x808000, //
                                                            0x000080, 0x800080, 0x008080, 0xC0C0C0, //
                                                            0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, //
                                                            0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    const int value = values.at(static_cast<std::size_t>(index));
    return {value >> 16, value >> 8 & 0xFF, value & 0xFF};
}

/// Nothing for a colour that is none of the sixteen.
constexpr std::optional<TColorIndex> StandardIndexOf(TRgb color)
{
    for (int index = 0; index < StandardColorCount; ++index) {
        if (StandardColor(static_cast<TColorIndex>(index)) == color)
            return static_cast<TColorIndex>(index);
    }
    return std::nullopt;
}
