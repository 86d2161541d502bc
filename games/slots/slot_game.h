// A player's session at one machine.
#pragma once

#include <optional>

#include "common/framework/game_contract.h"
#include "games/slots/credits.h"
#include "games/slots/layout.h"
#include "games/slots/machine.h"
#include "games/slots/progressive.h"

namespace tarrowyn::slots {

class SlotGame {
public:
    // Seats the player and shows the machine.
    explicit SlotGame(const Machine& machine);

    // From "Insert Coin" to the saved bank.
    void PlayRound();

private:
    // The round, in slot_game.cpp.
    void HandlePlay();
    void Payoff(int coinsdropped);
    void HandleJackpot();
    void HandleCashOut();
    void CheckTourStanding();
    void ShowSign();

    // The wait for a bet, in wager.cpp. Coins come back as 0 when no bet was taken.
    int DoWager();
    void SetUpBettingButtons();
    std::optional<int> HandleLeftButtonUp();
    int HandleBetButton(int coinsdropped);
    void HandleKey();
    void HandleArrowKeys();
    void HandleWindowScrolled();

    static constexpr int kSeat = 0;

    const Machine& machine_;
    std::optional<ProgressivePot> pot_;
};

// A slot program ends only through its menu, Alt-Q or a tournament screen.
[[noreturn]] void GameOfChance(const Machine& machine);

template <const Machine& machine>
constexpr GameModule ModuleOf() {
    return {.files = FilesOf(machine),
            .GameOfChance = [] { GameOfChance(machine); },
            .HandleOptionButton = HandleOptionButton};
}

}  // namespace tarrowyn::slots
