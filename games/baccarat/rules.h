// The rules of baccarat: the count, the third card, and what each bet pays.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "common/framework/character.h"
#include "common/framework/money.h"

namespace tarrowyn::baccarat {

// What a seat can bet on, in the order of its piles.
enum class Spot { Banker, Player, Tie };

inline constexpr int kLowestNatural = 8;
inline constexpr int kTieOdds = 8;
inline constexpr int kCommissionPercent = 5;
inline constexpr int kCentsPerDollar = 100;

// 0 to 9. Tens and court cards count nothing.
int HandTotal(std::span<const int> cards);
// Of two cards. A natural on either side ends the drawing.
bool IsNatural(int total);
bool PlayerDraws(int playerTotal);
// There is no third card when the Player has stood.
bool BankerDraws(int bankerTotal, std::optional<int> playersThirdCard);
// Bets on the other two spots lose, on a tie as well.
Spot WinningSpot(int playerTotal, int bankerTotal);

struct Payout {
    Money returned = 0;  // to the seat, the stake included
    Money pictured = 0;  // by the payoff pile
    int centsOwed = 0;   // the part of the commission that is less than a dollar
};

Payout PayoutFor(Spot winner, Money stake);

// Commission owed, as the table shows it: "$.05" or "1.25".
std::string VigorishText(int cents);

Money ComputerBet(const CharacterRecord& character, Money bank, Money minimumBet);
Spot ComputerSpot(const CharacterRecord& character);

}  // namespace tarrowyn::baccarat
