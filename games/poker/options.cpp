/*
 * Holds the table's betting limits, sets their defaults and lets the options screen replace them
 * while bypassOptions is false. The raise limits live in option, the ante and the largest bet in
 * shared globals.
 */
#include "games/poker/options.h"

#include "common/framework/game_contract.h"
#include "common/framework/messages.h"
#include "common/framework/shoe.h"
#include "games/poker/layout.h"
#include "platform/run_state.h"

namespace tarrowyn::poker {

PokerOptions option;
bool bypassOptions = false;
const platform::RunState atStart(option, bypassOptions);

void InitializePokerOptions() {
    constexpr Money kDefaultLimit = 50;
    constexpr int kDefaultRaises = 3;
    gNumberOfDecks = 1;
    gMinimumBet = 1;
    gMaximumBet = kDefaultLimit;
    option = {kDefaultLimit, kDefaultRaises};
}

void HandleOptionButton(int /*who*/) {
    if (bypassOptions) {
        DisplayPrompt("Options Not Available!");
        return;
    }
    const OptionValues inForce{{option.maxnrRaises}, gMaximumBet, option.maximumRaiseAmount};
    // An empty result leaves the limits as they were. The screen's single tick group supplies the
    // raise count.
    if (const auto chosen = RunTheOption(kOptionsScreen, inForce)) {
        gMaximumBet = chosen->upper;
        option = {chosen->lower, chosen->ticked.front()};
    }
}

}  // namespace tarrowyn::poker
