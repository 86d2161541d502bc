// A hand of cards in a player record, and dealing to it.
#pragma once

#include <span>

#include "common/framework/card_display.h"
#include "common/framework/player_record.h"

namespace tarrowyn::cardtable {

std::span<const int> CardsOf(const PlayerStuff& hand);
void ClearCards(PlayerStuff& hand);
// Draws nothing.
void AddCard(PlayerStuff& hand, int card);

// Adds the card, and shows it leaving the shoe and landing at `place`.
void DealTo(PlayerStuff& hand, int card, Point place, Face face = Face::Up);

}  // namespace tarrowyn::cardtable
