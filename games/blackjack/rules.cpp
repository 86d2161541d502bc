/*
 * Grades hands and says what may be done with them and what they earn, from the arguments alone.
 * The bust and blackjack tests both rest on BJGrade, and the split test on the double test, so a
 * change to either base carries through.
 */
#include "games/blackjack/rules.h"

#include <algorithm>

#include "common/display/cards.h"

namespace tarrowyn::blackjack {
namespace {

constexpr int kCourtPoints = 10;
constexpr int kAceBonus = 10;

}  // namespace

int BJGrade(std::span<const int> cards) {
    int total = 0;
    bool hasAce = false;
    for (const int card : cards) {
        total += std::min(RankOf(card), kCourtPoints);
        hasAce = hasAce || RankOf(card) == kAce;
    }
    // One ace at most counts eleven, since two would already make 22. Ace, ace and nine give 11,
    // then 21.
    return hasAce && total + kAceBonus <= kBestTotal ? total + kAceBonus : total;
}

bool TestForBust(std::span<const int> cards) {
    return BJGrade(cards) > kBestTotal;
}

bool TestForBJ(std::span<const int> cards) {
    return cards.size() == 2 && BJGrade(cards) == kBestTotal;
}

bool OkToDouble(const PlayerStuff& seat) {
    return seat.nrcards == 2 && seat.bank >= seat.wager;
}

bool OkToSplit(const PlayerStuff& seat) {
    return OkToDouble(seat) && RankOf(seat.cards[0]) == RankOf(seat.cards[1]);
}

Money InsuranceFor(Money wager) {
    return wager / 2;
}

Money BlackjackPayoff(Money wager, Payoff payoff) {
    const std::int64_t stake = wager;
    // Multiplying before halving matters: 15 at 3 to 2 wins 22, not 21.
    return Saturate(payoff == Payoff::TwoToOne ? stake * 2 : stake * 3 / 2);
}

}  // namespace tarrowyn::blackjack
