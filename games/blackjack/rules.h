// The house rules of blackjack: what a hand is worth, what may be done with it, and what it earns.
#pragma once

#include <span>

#include "common/framework/player_record.h"

namespace tarrowyn::blackjack {

inline constexpr int kBestTotal = 21;
// Soft totals too.
inline constexpr int kDealerStandsOn = 17;
// Insurance that wins comes back this many times, itself included.
inline constexpr int kInsuranceReturn = 2;
inline constexpr Money kTournamentBet = 10;

// The total, with an ace as eleven where that does not bust the hand.
int BJGrade(std::span<const int> cards);
bool TestForBust(std::span<const int> cards);
// An ace and a ten or a court card, and nothing else.
bool TestForBJ(std::span<const int> cards);

// Any two cards may be doubled, and two of one rank split, if the bank can match the wager.
bool OkToDouble(const PlayerStuff& seat);
bool OkToSplit(const PlayerStuff& seat);

Money InsuranceFor(Money wager);

enum class Payoff { TwoToOne, ThreeToTwo };

// What a blackjack wins, beside its stake. Half dollars stay with the house.
Money BlackjackPayoff(Money wager, Payoff payoff);

}  // namespace tarrowyn::blackjack
