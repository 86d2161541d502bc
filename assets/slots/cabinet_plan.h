// Where the main parts of every cabinet lie in its tall picture.
#pragma once

#include "games/slots/layout.h"

namespace tarrowyn::assets {

// The arm is fixed to the right side.
inline constexpr RECT kBody{28, 140, slots::kArmArea.left, 912};
inline constexpr int kMiddle = kBody.Centre().x;
inline constexpr int kPillarWidth = 12;
inline constexpr RECT kSignBox{kBody.left, 8, kBody.right, 148};

// The panes of glass.
inline constexpr RECT kSignGlass{46, 22, 550, 138};
inline constexpr RECT kFrontGlass{kBody.left + kPillarWidth, 150, kBody.right - kPillarWidth, 528};
inline constexpr RECT kBellyGlass{58, 572, 538, 784};

}  // namespace tarrowyn::assets
