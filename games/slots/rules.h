// Where the reels stop, what they pay, and what pays for a bet.
#pragma once

#include <array>
#include <optional>

#include "common/framework/money.h"
#include "games/slots/machine.h"

namespace tarrowyn::slots {

// For each reel, the place on its strip that shows in the bottom row.
using ReelPositions = std::array<int, kMaxReels>;

// The row that each pay line runs along, counted from the bottom: middle, top, bottom.
inline constexpr std::array<int, kMaxCoins> kPayLineRows{1, 2, 0};

constexpr Symbol SymbolAt(const Strip& strip, int place) {
    return strip[place % kStripLength];
}

// How many symbols each reel moves on in a spin. Nothing else decides the outcome.
using SpinLengths = std::array<int, kMaxReels>;
SpinLengths DrawSpinLengths(int nrreels);

// The number of the pay row that a line wins.
std::optional<int> PayActual(const Machine& machine, const Line& actualResult);

struct Outcome {
    int winnings = 0;  // in credits
    bool jackpot = false;
};
Outcome Evaluate(const Machine& machine, const ReelPositions& positions, int coinsdropped);

// A bet comes wholly from the meter if it can, and otherwise wholly from the bank.
enum class Funding { Credits, Bank, Refused };
Funding FundBet(int coins, Money credits, Money bank, Money coinDenom);

}  // namespace tarrowyn::slots
