// Colours as light, and the palette of the table screen.
#pragma once

#include <array>
#include <cstdint>

#include "common/display/colors.h"

namespace tarrowyn::assets {

// 0xRRGGBB.
using Rgb = std::uint32_t;
using RgbPalette = std::array<Rgb, kDialogColors>;

constexpr std::array<int, 3> Channels(Rgb color) {
    return {static_cast<int>(color >> 16U & 0xFFU), static_cast<int>(color >> 8U & 0xFFU),
            static_cast<int>(color & 0xFFU)};
}

// A picture may retune dark wood, the two felts and purple in a copy.
inline constexpr RgbPalette kTablePalette{
    0x000000, 0x3C1C0C, 0x084828, 0x106C3C,  // black, dark wood, felt shade, felt
    0xA8D8F8, 0x84481C, 0xF08020, 0xB8B8C4,  // marked card, wood, orange, silver
    0xCC1820, 0x38D858, 0x7838A8, 0x2048B8,  // red, bright green, purple, blue
    0xF4E4BC, 0xF4CC40, 0x54545C, 0xFFFFFF,  // cream, gold, slate, white
};

}  // namespace tarrowyn::assets
