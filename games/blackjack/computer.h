// A computer player's decisions at blackjack. Each is a chance that its character holds.
#pragma once

#include "common/framework/character.h"
#include "common/framework/player_record.h"

namespace tarrowyn::blackjack {

Money ComputerBet(const CharacterRecord& character, Money bank, Money minimumBet);
bool ComputerInsures(const CharacterRecord& character, const PlayerStuff& seat);
// Never against the rules.
bool ComputerDoubles(const CharacterRecord& character, const PlayerStuff& seat);
bool ComputerSplits(const CharacterRecord& character, const PlayerStuff& seat);
bool ComputerHits(const CharacterRecord& character, const PlayerStuff& hand);

}  // namespace tarrowyn::blackjack
