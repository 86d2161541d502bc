/*
 * Holds the odds multiple and sets it together with the shared bet limits, either to the defaults
 * or to what the option screen returns.
 */
#include "games/craps/options.h"

#include "common/framework/game_contract.h"
#include "games/craps/layout.h"
#include "platform/run_state.h"

namespace tarrowyn::craps {

namespace {

constexpr Money kDefaultMinimumBet = 1;
constexpr Money kDefaultMaximumBet = 1000;
constexpr int kDefaultOdds = 1;  // single odds

}  // namespace

int oddsBets = kDefaultOdds;
const platform::RunState atStart(oddsBets);

void SetDefaultOptions() {
    gMinimumBet = kDefaultMinimumBet;
    gMaximumBet = kDefaultMaximumBet;
    oddsBets = kDefaultOdds;
}

void HandleOptionButton(int /*who*/) {
    // The order matters: odds, upper limit, lower limit. An empty result leaves all three as they
    // were.
    const auto chosen = RunTheOption(kOptionsScreen, {{oddsBets}, gMaximumBet, gMinimumBet});
    if (!chosen) return;
    oddsBets = chosen->ticked.front();
    gMaximumBet = chosen->upper;
    gMinimumBet = chosen->lower;
}

}  // namespace tarrowyn::craps
