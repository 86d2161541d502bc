// The deal of the games in which all stations see the same cards.
#pragma once

#include <optional>

#include "common/display/cards.h"
#include "common/framework/shoe.h"
#include "common/link/link.h"
#include "common/link/setup_files.h"

namespace tarrowyn {

// Whose shoes a linked card is drawn from. The leading station's card counts either way.
enum class Shoes {
    All,         // every station draws, so that all the shoes advance together
    LeaderOnly,  // the others keep theirs for the cards that come in the seat records
};

// A station that loses the link on the way deals itself a fresh card, and every later one.
inline int DealLinkedCard(Shoes shoes) {
    if (link::IsLeader()) {
        const int card = DealTopCard();
        link::ShareNumber(card);
        return card;
    }
    if (shoes == Shoes::All) DealTopCard();
    const std::optional<int> card = link::AwaitNumber(link::kLeader, 1, kCardsInDeck);
    return card ? *card : DealTopCard();
}

// Poker and baccarat deal every card alike on every station.
inline int DealACard() {
    return DealLinkedCard(Shoes::All);
}

}  // namespace tarrowyn
