// The reels with their pay lines and lamps, and the symbols that show in them.
#pragma once

#include <vector>

#include "assets/slots/theme.h"

namespace tarrowyn::assets {

std::vector<Canvas> DrawReelSymbols(const Theme& theme);
// Into the cabinet picture, with the reels as they stand when the program starts.
void DrawReelGlass(Canvas& cabinet, const Theme& theme);

}  // namespace tarrowyn::assets
