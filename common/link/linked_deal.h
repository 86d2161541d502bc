// The deal of the games in which all stations see the same cards.
#pragma once

#include "common/display/cards.h"
#include "common/framework/shoe.h"
#include "common/link/link.h"

namespace tarrowyn {

// Every station draws from its own shoe, and the leading station's card counts.
inline int DealACard() {
    return link::AgreeOnNumber(DealTopCard(), 1, kCardsInDeck);
}

}  // namespace tarrowyn
