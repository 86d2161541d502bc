// Giving cards up: the draw, and the two of seven that go before the showdown.
#pragma once

#include "games/poker/variants.h"

namespace tarrowyn::poker {

// The draw of every seat that is in.
void HandleDiscards(const Variant& variant);
// Leaves the seat with the five cards that it plays.
void DropTwoCards(const Variant& variant, int who);

}  // namespace tarrowyn::poker
