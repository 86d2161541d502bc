/*
 * Counts hands, applies the drawing rules, finds the winning spot and works out what it pays.
 * Cards become points first, and both the total and the Banker's choice rest on those points. Pay
 * is computed in 64 bits and narrowed by Saturate. Computer players bet by the chances in their
 * character records.
 */
#include "games/baccarat/rules.h"

#include "common/display/cards.h"
#include "common/framework/computer_bet.h"

namespace tarrowyn::baccarat {
namespace {

constexpr int kTotals = 10;
constexpr int kHighestDrawingTotal = 5;

// Where the chances are in a character's record.
constexpr int kLadder = 63;
constexpr int kBetOnBanker = 73;
constexpr int kBetOnTie = 74;

int Points(int card) {
    return RankOf(card) < kTotals ? RankOf(card) : 0;
}

}  // namespace

int HandTotal(std::span<const int> cards) {
    int total = 0;
    for (const int card : cards) total += Points(card);
    // Only the last digit counts: a 7 and an 8 make 15, which is 5.
    return total % kTotals;
}

bool IsNatural(int total) {
    return total >= kLowestNatural;
}

bool PlayerDraws(int playerTotal) {
    return playerTotal <= kHighestDrawingTotal;
}

bool BankerDraws(int bankerTotal, std::optional<int> playersThirdCard) {
    // When the Player has stood, the Banker follows the Player's own rule and draws on 0 to 5.
    if (!playersThirdCard) return bankerTotal <= kHighestDrawingTotal;
    const int third = Points(*playersThirdCard);
    // The third card is judged by its points. Against a king, which is 0, a Banker on 3 draws and
    // one on 4 stands.
    switch (bankerTotal) {
        case 0:
        case 1:
        case 2: return true;
        case 3: return third != 8;
        case 4: return third >= 2 && third <= 7;
        case 5: return third >= 4 && third <= 7;
        case 6: return third == 6 || third == 7;
        default: return false;
    }
}

Spot WinningSpot(int playerTotal, int bankerTotal) {
    if (playerTotal == bankerTotal) return Spot::Tie;
    return playerTotal > bankerTotal ? Spot::Player : Spot::Banker;
}

Payout PayoutFor(Spot winner, Money stake) {
    const std::int64_t bet = stake;
    if (winner == Spot::Tie) {
        // A stake of 10 comes back as 90.
        const Money returned = Saturate(bet + bet * kTieOdds);
        return {returned, returned, 0};
    }
    // A percent of a dollar is a cent.
    const std::int64_t cents = winner == Spot::Banker ? bet * kCommissionPercent : 0;
    // A Banker bet of 25 owes 125 cents: a dollar comes off now, for a payoff of 24 and 49
    // returned, and 25 cents stay owed.
    const Money payoff = Saturate(bet - cents / kCentsPerDollar);
    return {Saturate(bet + payoff), payoff, static_cast<int>(cents % kCentsPerDollar)};
}

std::string VigorishText(int cents) {
    const int dollars = cents / kCentsPerDollar;
    // Adding 100 keeps the leading zero: 5 becomes 105, then 05.
    const std::string twoDigits =
        std::to_string(kCentsPerDollar + cents % kCentsPerDollar).substr(1);
    return (dollars == 0 ? "$" : std::to_string(dollars)) + "." + twoDigits;
}

Money ComputerBet(const CharacterRecord& character, Money bank, Money minimumBet) {
    return LadderBet(character, kLadder, bank, minimumBet);
}

Spot ComputerSpot(const CharacterRecord& character) {
    // The tie goes first, so the Banker's chance counts only once the tie is turned down.
    if (Decides(character, kBetOnTie)) return Spot::Tie;
    return Decides(character, kBetOnBanker) ? Spot::Banker : Spot::Player;
}

}  // namespace tarrowyn::baccarat
