// How a computer player takes a decision, and how much it bets.
#pragma once

#include "common/framework/character.h"
#include "common/framework/money.h"

namespace tarrowyn {

// Tries the chance that the character holds in `byte`.
bool Decides(const CharacterRecord& character, int byte);

// Climbs the ladder of multiples of the minimum, whose chances start at `firstRungByte`, until a
// rung is taken or the next is beyond the bank. A character that takes none bets nothing. With a
// `spread`, each rung is raised by a random $1 to `spread` times its multiple.
Money LadderBet(const CharacterRecord& character, int firstRungByte, Money bank, Money minimumBet,
                int spread = 0);

}  // namespace tarrowyn
