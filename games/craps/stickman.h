// What the stickman says before and after a throw.
#pragma once

#include <vector>

#include "common/display/sound_names.h"
#include "games/craps/payouts.h"

namespace tarrowyn::craps {

using Call = std::vector<Phrase>;

// The come-out call, or one of several lines at random, some of which name the point.
Call DiceRollSpeech(int passPoint);
Call HandleDiceResults(Dice dice, int passPoint);

}  // namespace tarrowyn::craps
