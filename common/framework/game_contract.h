// All that the common library asks of a game.
//
// A game program defines `gGame` and `gameModule`, and its main() returns RunProgram(argc, argv).
// The library sets the screen, the mouse and the sound going, loads the sheets of `files` and calls
// `GameOfChance`, which is the whole run:
//
//   1. set `gMinimumBet`, `gMaximumBet` and, for cards, `gNumberOfDecks`
//   2. draw the table (ShowTable) and fill `gameButtons`
//   3. InitializePlayers, then place the seats' chip stacks (PlaceStack)
//   4. play rounds, each between CollectBankData and HandleBankData
//
// While a person may place chips `gMode` is Mode::Betting. The program ends through goodbye().
#pragma once

#include <span>

#include "common/framework/game_id.h"
#include "common/framework/money.h"
#include "common/framework/program_files.h"
#include "common/framework/table_layout.h"
#include "platform/run_state.h"

namespace tarrowyn {

struct GameModule {
    ProgramFiles files;

    void (*GameOfChance)() = nullptr;
    // The Options button was released, outside a tournament.
    void (*HandleOptionButton)(int who) = nullptr;

    // The rest is optional.

    // Where a right click puts the chips in the hand.
    std::span<const BETREGION> BettingRegion;
    // Pictures the chips just bet, by denomination, in place of the seat's bet stacks.
    void (*ScatterChips)(std::span<const int> scatterDenoms) = nullptr;
    // In Mode::PickingCards: the index of the seat's card under the pointer or -1, and the marking
    // or unmarking of that card.
    int (*FindCardRegion)(int who) = nullptr;
    void (*HighlightCardSelected)(int index, int who) = nullptr;
    // What the seat has on the table, in a game that settles some bets before the round ends.
    Money (*StandingStakes)(int who) = nullptr;
    // The program is ending, and the persons' files are about to be saved.
    void (*BeforeLastSave)() = nullptr;
};

extern const GameId gGame;
extern const GameModule gameModule;

// The table's limits, which the game sets and its options screen changes.
inline Money gMinimumBet = 0;
inline Money gMaximumBet = 0;
inline const platform::RunState limitsAtStart(gMinimumBet, gMaximumBet);

}  // namespace tarrowyn
