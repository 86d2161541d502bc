/*
 * Turns a character's record into blackjack decisions: each function picks the entry that fits the
 * situation and lets Decides settle it, while bets go through LadderBet. Insuring, doubling and
 * splitting check the bank or the rules first, so a barred move never reaches Decides.
 */
#include "games/blackjack/computer.h"

#include "common/display/cards.h"
#include "common/framework/computer_bet.h"
#include "games/blackjack/rules.h"
#include "games/cardtable/hands.h"

namespace tarrowyn::blackjack {
namespace {

// Where the chances start in a character's record.
constexpr int kSplitByRank = 0;
constexpr int kDoubleByTotal = 13;
constexpr int kInsure = 33;
constexpr int kLadder = 34;
constexpr int kHitByTotal = 43;

int TotalIndex(const PlayerStuff& hand) {
    constexpr int kLowestTotal = 2;
    // A total of 11 gives 9, so doubling on it reads entry 22.
    return BJGrade(cardtable::CardsOf(hand)) - kLowestTotal;
}

}  // namespace

Money ComputerBet(const CharacterRecord& character, Money bank, Money minimumBet) {
    return LadderBet(character, kLadder, bank, minimumBet);
}

bool ComputerInsures(const CharacterRecord& character, const PlayerStuff& seat) {
    // The bank must hold more than the insurance costs, so paying for it never empties the seat.
    return InsuranceFor(seat.wager) < seat.bank && Decides(character, kInsure);
}

bool ComputerDoubles(const CharacterRecord& character, const PlayerStuff& seat) {
    return OkToDouble(seat) && Decides(character, kDoubleByTotal + TotalIndex(seat));
}

bool ComputerSplits(const CharacterRecord& character, const PlayerStuff& seat) {
    return OkToSplit(seat) && Decides(character, kSplitByRank + RankOf(seat.cards[0]) - kAce);
}

bool ComputerHits(const CharacterRecord& character, const PlayerStuff& hand) {
    return Decides(character, kHitByTotal + TotalIndex(hand));
}

}  // namespace tarrowyn::blackjack
