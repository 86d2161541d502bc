/*
 * Works out a spin in numbers alone and draws nothing. DrawSpinLengths says how far each reel
 * runs; once the caller has moved the positions on by that much, Evaluate reads one line per coin,
 * finds its pay row and adds up the credits. FundBet stands apart and is asked before the spin.
 */
#include "games/slots/rules.h"

#include <algorithm>

#include "common/display/random.h"

namespace tarrowyn::slots {
namespace {

// A reel runs on for `least` symbols, and up to `spread` - 1 more, after the one before it stops.
struct SpinPhase {
    int least;
    int spread;
};
constexpr std::array<SpinPhase, kMaxReels> kSpinPhases{{{32, 32}, {16, 24}, {16, 16}, {16, 8}}};

constexpr int kJackpotRow = 0;

// Stops at nrreels, because a three-reel row still holds an unused fourth symbol, 0.
bool Matches(const PayRow& row, const Line& line, int nrreels) {
    return std::equal(
        row.symbols.begin(), row.symbols.begin() + nrreels, line.begin(),
        [](Symbol wanted, Symbol shown) { return wanted == kAny || wanted == shown; });
}

Line SymbolsInRow(const Machine& machine, const ReelPositions& positions, int row) {
    Line line{};
    for (int reel = 0; reel < machine.ReelCount(); ++reel) {
        // The place may run past the strip's end, and SymbolAt wraps it: position 31 and row 2
        // give place 1.
        line[reel] = SymbolAt(machine.ReelLUT[reel], positions[reel] + row);
    }
    return line;
}

}  // namespace

SpinLengths DrawSpinLengths(int nrreels) {
    SpinLengths lengths{};
    int length = 0;
    for (int reel = 0; reel < nrreels; ++reel) {
        length += kSpinPhases[reel].least + randomer(kSpinPhases[reel].spread);
        lengths[reel] = length;
    }
    return lengths;
}

std::optional<int> PayActual(const Machine& machine, const Line& actualResult) {
    for (int row = 0; row < std::ssize(machine.payoffFacts); ++row) {
        if (Matches(machine.payoffFacts[row], actualResult, machine.ReelCount())) return row;
    }
    return std::nullopt;
}

Outcome Evaluate(const Machine& machine, const ReelPositions& positions, int coinsdropped) {
    Outcome outcome;
    for (int line = 0; line < coinsdropped; ++line) {
        const auto row = PayActual(machine, SymbolsInRow(machine, positions, kPayLineRows[line]));
        if (!row) continue;
        // The column goes by all the coins played, not by the line: with three coins, two lines
        // that each pay 150 give 300.
        outcome.winnings += machine.payoffFacts[*row].pays[coinsdropped - 1];
        if (*row == kJackpotRow && coinsdropped == kMaxCoins) outcome.jackpot = true;
    }
    // A house rule: the pot is won only when no other line pays.
    if (machine.progressive && outcome.winnings != machine.payoffFacts[kJackpotRow].pays.back()) {
        // This needs the full sum, so it follows the loop. At Wyrn's Hoard 2500 alone wins the
        // pot, but 2500 + 1 is paid as 2501 plain credits.
        outcome.jackpot = false;
    }
    return outcome;
}

Funding FundBet(int coins, Money credits, Money bank, Money coinDenom) {
    if (credits >= coins) return Funding::Credits;
    return bank >= coins * coinDenom ? Funding::Bank : Funding::Refused;
}

}  // namespace tarrowyn::slots
