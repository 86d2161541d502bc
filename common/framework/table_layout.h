// The screen plan that all table games share. The asset generator draws from it too.
#pragma once

#include <array>

#include "common/display/screen.h"
#include "platform/geometry.h"

namespace tarrowyn {

// The left of the console; the buttons are on its right.
inline constexpr RECT kMessagePanel{0, 416, 272, 479};
inline constexpr RECT msgTextArea{14, 420, 271, 444};
inline constexpr RECT nameTextArea{14, 450, 163, 474};
inline constexpr RECT bankTextArea{184, 450, 272, 474};

// Button numbers that mean the same at every table.
inline constexpr int kNoButton = 0;
inline constexpr int kMenuButton = 1;
inline constexpr int kOptionsButton = 2;
inline constexpr int kHelpButton = 3;
// And those of a betting turn, at every table but poker's.
inline constexpr int kDoneButton = 4;
inline constexpr int kClearButton = 5;
inline constexpr int kChangeButton = 6;

inline constexpr Size kCardSize{72, 96};
inline constexpr Size kFlyingCardSize{48, 48};

// The area that a chip stack repaints. Its bottom chip is drawn this many rows below the top.
inline constexpr Size kChipStackSize{24, 44};
inline constexpr int kBottomChipRow = 18;
inline constexpr int kChipThickness = 2;

// A place to bet: chips dropped on `area` go to the stack `stackID` of the seat that bets.
inline constexpr int kAnySeat = -1;
struct BETREGION {
    RECT area;
    int owner = kAnySeat;
    int stackID = 0;
};

// The shoe, and where each frame of a card leaving it is drawn: x on the screen, y from the top of
// the shoe's area.
inline constexpr RECT kShoeArea{488, 16, 600, 128};
inline constexpr std::array<Point, 6> shoeAnims{
    {{528, 8}, {520, 0}, {504, 24}, {488, 40}, {488, 48}, {488, 64}}};
inline constexpr Point kDiscardTray{16, 9};

}  // namespace tarrowyn
