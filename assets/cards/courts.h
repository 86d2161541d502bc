// The jacks, queens and kings.
#pragma once

#include "assets/cards/marks.h"
#include "assets/kit/canvas.h"

namespace tarrowyn::assets {

// The double-headed figure, on its tinted panel, for the middle of a card.
Canvas CourtPanel(int rank, Suit suit);

}  // namespace tarrowyn::assets
