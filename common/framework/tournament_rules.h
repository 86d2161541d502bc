// What each tournament counts, and when it is over.
#pragma once

#include <optional>
#include <vector>

#include "common/framework/player_record.h"

namespace tarrowyn {

// A game of a tournament: its rounds are counted in `tourGames[counter]`, up to `quota`.
struct TourLeg {
    int game = 0;  // a game number
    int counter = 0;
    int quota = 0;
};

std::vector<TourLeg> LegsOf(Tournament kind);
// The leg towards which a round of `game` counts, if there is one.
std::optional<TourLeg> LegFor(Tournament kind, GameId game);

// Whether the player has had all the rounds of `game` that the tournament counts.
bool HasMetQuota(const PlayerStuff& record, Tournament kind, GameId game);
// Whether that keeps the player from a seat. At a table a slot machine turns nobody away: its
// rounds past the quota only cash out.
bool IsBarred(const PlayerStuff& record, Tournament kind, GameId game);

enum class TourFlag { GoOn, QuotaMet, Over };

// Counts a round in the record's own tournament. A bank below `minimumBet` ends any tournament.
TourFlag CountTournamentRound(PlayerStuff& record, GameId game, Money minimumBet);

}  // namespace tarrowyn
