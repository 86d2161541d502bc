/*
 * Keeps the blackjack payoff chosen for this run, and lets the options screen change it along with
 * the deck count and the bet limits. A screen that returns nothing changes none of them.
 */
#include "games/blackjack/options.h"

#include "common/framework/game_contract.h"
#include "platform/run_state.h"

namespace tarrowyn::blackjack {

Uropts option;
const platform::RunState atStart(option);

void HandleOptionButton(int /*who*/) {
    const OptionValues inForce{
        {gNumberOfDecks, static_cast<int>(option.payoff)}, gMaximumBet, gMinimumBet};
    const std::optional<OptionValues> accepted = RunTheOption(kOptionsScreen, inForce);
    if (!accepted) return;
    // The ticks come back in the order of kTickGroups: decks, then payoff.
    gNumberOfDecks = accepted->ticked[0];
    option.payoff = static_cast<Payoff>(accepted->ticked[1]);
    gMaximumBet = accepted->upper;
    gMinimumBet = accepted->lower;
}

}  // namespace tarrowyn::blackjack
