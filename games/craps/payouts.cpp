/*
 * Decides what a roll does to a bet and how much a winner is paid. Line, Come, number and hardway
 * bets all go through DecideLine, and the don't side reverses its result; the other bets look at
 * the sum alone. WinAmount then takes the odds from PayoutFactor, subtracts any commission and
 * cuts to whole dollars. PointAfter relies on DecideLine too, so the point changes exactly when
 * the line bets are decided.
 */
#include "games/craps/payouts.h"

#include <algorithm>
#include <cstdlib>

namespace tarrowyn::craps {
namespace {

constexpr double kCommission = 0.05;

// Factors for the points 6 and 8, 5 and 9, and 4 and 10.
using PointOdds = std::array<double, 3>;
constexpr PointOdds kTrueOdds{1.2, 1.5, 2.0};
constexpr PointOdds kLayOdds{0.83, 0.67, 0.5};
constexpr PointOdds kPlaceOdds{1.17, 1.4, 1.8};
// A house rule: odds behind the line pay less than odds on a Come bet.
constexpr PointOdds kLineOdds{1.2, 1.4, 1.8};

// Odds are laid on a box number only: on no point, or any other total, they are worth nothing.
double OddsOn(int point, const PointOdds& odds) {
    // The distance from 7 gives the index: 5 and 9 both lie 2 away, so both use entry 1.
    return IsBoxNumber(point) ? odds[std::abs(point - kSeven) - 1] : 0;
}

bool IsCraps(int sum) {
    return sum == 2 || sum == 3 || sum == 12;
}

Outcome WinsIf(bool won) {
    return won ? Outcome::Wins : Outcome::Loses;
}

// The don't side is the exact opposite: no number is barred.
Outcome Opposite(Outcome outcome) {
    return outcome == Outcome::Stands ? outcome : WinsIf(outcome == Outcome::Loses);
}

// A line bet that has a number, or on its first roll none yet.
Outcome DecideLine(int sum, int point) {
    // Box numbers stand, so only 2, 3, 7, 11 and 12 reach the craps test: 7 and 11 win, the others
    // lose.
    if (point == kNoPoint) return IsBoxNumber(sum) ? Outcome::Stands : WinsIf(!IsCraps(sum));
    return sum == point || sum == kSeven ? WinsIf(sum == point) : Outcome::Stands;
}

// The region supplies its own point, so the table's point plays no part. For a Lay on 4,
// DecideLine calls a 7 a loss, which is reversed to a win.
Outcome DecideNumberBet(int region, int sum) {
    const Outcome outcome = DecideLine(sum, NumberOf(region));
    const NumberBet bet = BetOf(region);
    const bool against =
        bet == NumberBet::Lay || bet == NumberBet::DontCome || bet == NumberBet::DontComeOdds;
    return against ? Opposite(outcome) : outcome;
}

Outcome DecideHardway(int total, Dice dice) {
    const Outcome outcome = DecideLine(dice.Sum(), total);
    // For a total of 6, 3 and 3 win, 2 and 4 lose, and a 7 has already lost.
    return outcome == Outcome::Wins ? WinsIf(dice.IsHard()) : outcome;
}

double NumberBetFactor(int region) {
    switch (BetOf(region)) {
        case NumberBet::Lay:
        case NumberBet::DontComeOdds: return OddsOn(NumberOf(region), kLayOdds);
        case NumberBet::ComeOdds:
        case NumberBet::Buy: return OddsOn(NumberOf(region), kTrueOdds);
        case NumberBet::Place: return OddsOn(NumberOf(region), kPlaceOdds);
        default: return 1;
    }
}

}  // namespace

int TotalNeeded(int region) {
    switch (region) {
        case kHornTwo: return 2;
        case kHornThree: return 3;
        case kHardFour: return 4;
        case kHardSix: return 6;
        case kHardEight: return 8;
        case kHardTen: return 10;
        case kHornEleven: return 11;
        case kHornTwelve: return 12;
        default: return 0;
    }
}

Outcome Decide(int region, Dice dice, int passPoint) {
    const int sum = dice.Sum();
    if (IsNumberRegion(region)) return DecideNumberBet(region, sum);

    // A Come bet treats this roll as its own first: with the point at 6, a 7 wins here while Pass
    // loses. A box number leaves it standing, for SettleSeat to move.
    const Outcome come = passPoint == kNoPoint ? Outcome::Stands : DecideLine(sum, kNoPoint);
    const Outcome pass = DecideLine(sum, passPoint);
    const Outcome passOdds = passPoint == kNoPoint ? Outcome::Stands : pass;
    switch (region) {
        case kPass: return pass;
        case kDontPass: return Opposite(pass);
        case kPassOdds: return passOdds;
        case kDontPassOdds: return Opposite(passOdds);
        case kCome: return come;
        case kDontCome: return Opposite(come);
        case kField: return WinsIf(sum <= 4 || sum >= 9);
        case kHardFour:
        case kHardSix:
        case kHardEight:
        case kHardTen: return DecideHardway(TotalNeeded(region), dice);
        case kAnySeven: return WinsIf(sum == kSeven);
        case kHornHigh:
        case kHornBets: return WinsIf(IsCraps(sum) || sum == 11);
        case kHornTwo:
        case kHornThree:
        case kHornEleven:
        case kHornTwelve: return WinsIf(sum == TotalNeeded(region));
        case kAnyCraps:
        case kAnyCrapsOr12: return WinsIf(IsCraps(sum));
        default: return Outcome::Stands;
    }
}

double PayoutFactor(int region, int sum, int passPoint) {
    if (IsNumberRegion(region)) return NumberBetFactor(region);
    switch (region) {
        case kPassOdds: return OddsOn(passPoint, kLineOdds);
        case kDontPassOdds: return OddsOn(passPoint, kLayOdds);
        case kField: return sum == 2 || sum == 12 ? 2 : 1;
        case kAnySeven:
        case kHornHigh:
        case kHornBets: return 4;
        case kHardFour:
        case kHardTen:
        case kAnyCraps:
        case kAnyCrapsOr12: return 7;
        case kHardSix:
        case kHardEight: return 9;
        case kHornThree:
        case kHornEleven: return 15;
        case kHornTwo:
        case kHornTwelve: return 30;
        default: return 1;
    }
}

Money WinAmount(int region, Money wager, int sum, int passPoint) {
    // Rounding each step to single precision keeps $45 at 1.4 from being paid as $62.999...
    auto win = static_cast<float>(wager * PayoutFactor(region, sum, passPoint));
    if (IsNumberBet(region, NumberBet::Buy)) win = static_cast<float>(win - wager * kCommission);
    // Here the commission comes out of the win, not the stake: $100 against 4 wins 50 - 2.50, cut
    // to $47.
    if (IsNumberBet(region, NumberBet::Lay)) win = static_cast<float>(win - win * kCommission);
    // Worthless bets must leave before the minimum applies, or they would earn $1. A $1 lay
    // against 4 comes to 0.475, is cut to 0 and still pays $1.
    if (win == 0) return 0;
    return std::max(Saturate(static_cast<std::int64_t>(win)), 1);
}

int PointAfter(Dice dice, int passPoint) {
    // A come-out 6 sets the point to 6, a 5 then keeps it, and a 6 or 7 clears it.
    if (DecideLine(dice.Sum(), passPoint) != Outcome::Stands) return kNoPoint;
    return passPoint == kNoPoint ? dice.Sum() : passPoint;
}

}  // namespace tarrowyn::craps
