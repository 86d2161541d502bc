// A coup: dealing the Player's and the Banker's hands, and playing them out by the drawing rules.
#pragma once

#include "games/baccarat/rules.h"

namespace tarrowyn::baccarat {

// Gives the spot that has won, once it has been announced.
Spot PlayCoup();

}  // namespace tarrowyn::baccarat
