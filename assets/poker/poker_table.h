// The picture of a poker table.
#pragma once

#include <string_view>

#include "assets/kit/canvas.h"
#include "games/poker/variants.h"

namespace tarrowyn::assets {

// The cloth bears the game's name, a diagram of its deal and a `motto` that sums the deal up.
Canvas PokerTable(const poker::Variant& variant, std::string_view title, std::string_view motto);

}  // namespace tarrowyn::assets
