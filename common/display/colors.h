// The colours that the code picks by number.
#pragma once

#include <cstdint>

namespace tarrowyn {

// A palette index.
using Color = std::uint8_t;

// The table screen. A picture may retune dark wood, the two felts and purple.
inline constexpr Color kBlack = 0;
inline constexpr Color kDarkWood = 1;
inline constexpr Color kFeltShade = 2;
inline constexpr Color kFelt = 3;
inline constexpr Color kMarkedCard = 4;
inline constexpr Color kWood = 5;
inline constexpr Color kOrange = 6;
inline constexpr Color kSilver = 7;
inline constexpr Color kRed = 8;
inline constexpr Color kBrightGreen = 9;
inline constexpr Color kPurple = 10;
inline constexpr Color kBlue = 11;
inline constexpr Color kCream = 12;
inline constexpr Color kGold = 13;
inline constexpr Color kSlate = 14;
inline constexpr Color kWhite = 15;
inline constexpr int kTableColors = 16;

// The dialog screens, where 0 is black too.
inline constexpr Color kDialogWhite = 255;
inline constexpr int kDialogColors = 256;

// Glyph pixels of this value take the colour of the text.
inline constexpr Color kGlyphInk = 4;

}  // namespace tarrowyn
