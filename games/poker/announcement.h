// What the dealer calls a hand.
#pragma once

#include <vector>

#include "common/display/sound_names.h"
#include "games/poker/grading.h"

namespace tarrowyn::poker {

// The phrases that follow "Player one has".
std::vector<Phrase> HandPhrases(const HandRank& rank);

}  // namespace tarrowyn::poker
