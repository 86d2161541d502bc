// The pieces of the craps art, for one another's use.
#pragma once

#include <vector>

#include "assets/kit/canvas.h"
#include "games/craps/felt_layout.h"
#include "games/craps/layout.h"

namespace tarrowyn::assets {

// There is no purple chip at this table, so that colour shades the red of the dice.
inline constexpr Color kDarkRed = kPurple;

Canvas CrapsTable();
// Prints the betting layout on the felt.
void PrintLayout(Canvas& table);

// A die seen from straight above.
Canvas FlatDie(int face, int size, Pixel body, Pixel pips);
// A small solid die, turned by `spin` degrees.
Canvas SpareDie(int face, double spin);
std::vector<Canvas> ThrowSheet(int path);
Canvas CloseUp(int dice1, int dice2);

std::vector<Canvas> CrapsChipSheet();
Canvas MarkImage(craps::Mark mark);

}  // namespace tarrowyn::assets
