// The playing cards.
#pragma once

#include "assets/kit/canvas.h"
#include "assets/output.h"

namespace tarrowyn::assets {

// Of kCardSize. `card` is a playing card's code, kCardBack or kJokerPicture.
Canvas CardImage(int card);

void MakeCards(Output& output);

}  // namespace tarrowyn::assets
