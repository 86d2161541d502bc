// A poker game from start to end, for any variant.
#pragma once

#include "common/framework/game_contract.h"
#include "games/poker/hands.h"
#include "games/poker/layout.h"
#include "games/poker/options.h"
#include "games/poker/pot.h"

namespace tarrowyn::poker {

// Draws the table and seats the players.
void OpenTable();
// From the ante to the Continue button.
void PlayHand(const Variant& variant);

// Nobody is ever sent away from a poker table, so only leaving ends the game.
template <const Variant& variant>
[[noreturn]] void GameOfChance() {
    OpenTable();
    while (true) PlayHand(variant);
}

template <const Variant& variant>
constexpr GameModule ModuleOf() {
    return {.files = FilesOf(variant),
            .GameOfChance = GameOfChance<variant>,
            .HandleOptionButton = HandleOptionButton,
            .BettingRegion = BettingRegion,
            .ScatterChips = ScatterChips,
            .FindCardRegion = FindCardRegion,
            .HighlightCardSelected = HighlightCardSelected};
}

}  // namespace tarrowyn::poker
