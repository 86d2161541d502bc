#include "games/craps/options.h"

#include "common/framework/game_contract.h"
#include "games/craps/layout.h"

namespace tarrowyn::craps {

int oddsBets = 1;

void SetDefaultOptions() {
    gMinimumBet = 1;
    gMaximumBet = 1000;
    oddsBets = 1;
}

void HandleOptionButton(int /*who*/) {
    const auto chosen = RunTheOption(kOptionsScreen, {{oddsBets}, gMaximumBet, gMinimumBet});
    if (!chosen) return;
    oddsBets = chosen->ticked.front();
    gMaximumBet = chosen->upper;
    gMinimumBet = chosen->lower;
}

}  // namespace tarrowyn::craps
