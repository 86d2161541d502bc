// The high scores and the tournament standings, which open inside the menu and page through the
// persons at this PC.
#pragma once

#include <string>

#include "common/display/sprites.h"
#include "common/framework/player_record.h"

namespace tarrowyn {

// The persons seated at this PC.
int NrPlaying();

void HandleHighScoreButton(const SpriteSheet& menuSheet);
// Does nothing outside a tournament.
void HandleTournamentStandings(const SpriteSheet& menuSheet);

// What the bank has gained on the starting bank, in percent, to eight digits.
std::string GainInPercent(const PlayerStuff& record);

}  // namespace tarrowyn
