// The house's card of payouts, written out by hand, against which the game is checked.
#pragma once

#include <optional>
#include <ostream>

#include "games/craps/bet_rules.h"
#include "games/craps/payouts.h"

namespace tarrowyn::craps {

// What comes back to the bank, stake included; nothing when the bet stays on the table.
std::optional<Money> CardReturn(int region, Money wager, Dice dice, int point);

// So that a pile that differs reads as money.
inline void PrintTo(const Pile& pile, std::ostream* out) {
    *out << '$' << pile.wager << " in " << pile.chipAmount << " chips";
}

}  // namespace tarrowyn::craps
