/*
 * Runs the options screen from the current deck count and bet limits, and stores all three only
 * when it gives values back.
 */
#include "games/baccarat/options.h"

#include "common/framework/game_contract.h"

namespace tarrowyn::baccarat {

void HandleOptionButton(int /*who*/) {
    const std::optional<OptionValues> accepted =
        RunTheOption(kOptionsScreen, {{gNumberOfDecks}, gMaximumBet, gMinimumBet});
    if (!accepted) return;
    gNumberOfDecks = accepted->ticked[0];
    gMaximumBet = accepted->upper;
    gMinimumBet = accepted->lower;
}

}  // namespace tarrowyn::baccarat
