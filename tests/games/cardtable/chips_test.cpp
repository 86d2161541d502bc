/*
 * Checks how a bet or payoff becomes a pile of chip images and how a computer's bet is picked from
 * its ladder. PileFor sets up seat 0 in the shared player table and returns the pile SetBetChips
 * leaves there.
 */
#include <gmock/gmock.h>

#include "common/framework/computer_bet.h"
#include "common/framework/seats.h"
#include "games/cardtable/piles.h"

namespace tarrowyn::cardtable {
namespace {

using testing::ElementsAre;

std::vector<int> Images(const CHIP& pile) {
    return {pile.denom.begin(), pile.denom.begin() + pile.chipAmount};
}

// The pile that a bet makes from a rack with so many chips of each denomination.
CHIP PileFor(Money amount, std::array<int, kDenominations> rack, Money bankLeft) {
    player[0] = {};
    player[0].bank = bankLeft;
    for (int chip = 0; chip < kDenominations; ++chip) player[0].chips[chip].chipAmount = rack[chip];
    SetBetChips(0, kFirstBetStack, amount);
    return player[0].chips[kFirstBetStack];
}

// One 100, five 5s and four 1s make ten chips, showing 129 of the 130. For 20 the lone 25 is too
// large, and four 5s come from the bank.
TEST(CardTableChips, ABetTakesTheLargestChipsFirstAndMakesChangeFromTheBank) {
    EXPECT_THAT(Images(PileFor(130, {10, 5, 0, 1, 0}, 5)),
                ElementsAre(3, 1, 1, 1, 1, 1, 0, 0, 0, 0));
    EXPECT_THAT(Images(PileFor(20, {0, 0, 1, 0, 0}, 100)), ElementsAre(1, 1, 1, 1));
}

TEST(CardTableChips, APileStandsForTheWholeBetWhenRackAndBankRunDry) {
    const CHIP pile = PileFor(25000, {0, 0, 0, 0, 2}, 0);
    EXPECT_THAT(Images(pile), ElementsAre(4, 4));
    EXPECT_EQ(pile.wager, 25000);
}

// For 99, ten chips reach 75 + 20 + 3 = 98, and the last dollar goes unshown.
TEST(CardTableChips, APayoffShowsAsMuchAsTenChipsCan) {
    CHIP large;
    AddPayoffChips(large, 7300);
    EXPECT_THAT(Images(large), ElementsAre(5, 4, 4, 4, 4, 3, 3, 3));
    CHIP awkward;
    AddPayoffChips(awkward, 99);
    EXPECT_THAT(Images(awkward), ElementsAre(2, 2, 2, 1, 1, 1, 1, 0, 0, 0));
}

// With no rung taken, a bank of 27 stops the climb at 25, while 1000 clears the ladder and bets
// nothing. Rung 6 is 100, which a bank of 100 can still meet; 99 falls back to 50.
TEST(CardTableLadder, StopsAtTheRungTakenOrBelowTheBank) {
    constexpr int kFirstRung = 40;
    CharacterRecord character{};
    EXPECT_EQ(LadderBet(character, kFirstRung, 27, 5), 25);
    EXPECT_EQ(LadderBet(character, kFirstRung, 1000, 5), 0);
    character[kFirstRung + 6] = 100;
    EXPECT_EQ(LadderBet(character, kFirstRung, 1000, 5), 100);
    EXPECT_EQ(LadderBet(character, kFirstRung, 100, 5), 100);
    EXPECT_EQ(LadderBet(character, kFirstRung, 99, 5), 50);
}

}  // namespace
}  // namespace tarrowyn::cardtable
