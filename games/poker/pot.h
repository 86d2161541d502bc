// The money of a hand: the pot, the betting round that feeds it, and the chips that picture it.
#pragma once

#include <array>
#include <span>

#include "common/framework/money.h"
#include "common/framework/player_record.h"

namespace tarrowyn::poker {

struct Betting {
    Money TotalWager = 0;  // the pot
    // Until a person has bet, computer players open every round, and Done wants chips.
    bool PlayerMustBetDamnit = true;
    // No computer player has played a draw yet.
    bool initialWagerStatus = true;

    // Of the round: what each seat's `wager` must come to, and who bet or raised last.
    Money CurrentWager = 0;
    int bettingptr = 0;
    int nrRaises = 0;

    // Of the hand: whether it began with a link, and what each seat had before the ante.
    bool linked = false;
    std::array<Money, kSeats> banksBefore{};
};

extern Betting betting;

// Gives every seat's chip stacks their places.
void PInitChipLocations();
// For a new hand: an empty pot, and the seats' banks neatly stacked.
void ClearBets();

// Notes the banks and the link, before the ante.
void OpenBetting();
// The hand began with a link that has broken since. Nobody can win it then: a station that has
// been cut off would keep its stake, and the others would win it as well.
bool IsCalledOff();
// Gives every seat back all that it put into the pot.
void HandBackStakes();

// Brings the seat's wager up to `currentWager`, from its bank into the pot.
void CallBet(int who, Money currentWager);
// Moves chips worth the amount from the seat's stacks to the pot; only the picture changes.
void SetBetChips(int who, Money amount);
// Drops chips of these denominations on the pot.
void ScatterChips(std::span<const int> scatterDenoms);

}  // namespace tarrowyn::poker
