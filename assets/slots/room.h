// The corner of the casino in which a slot machine stands.
#pragma once

#include "assets/kit/canvas.h"

namespace tarrowyn::assets {

// As large as a cabinet's picture, with the cabinet's shadow on the wall. It is the same for every
// machine, since they share the pictures of the arm, but takes its hue from a theme's darkest
// colour.
Canvas DrawRoom();

}  // namespace tarrowyn::assets
