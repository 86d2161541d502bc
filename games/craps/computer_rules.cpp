#include "games/craps/computer_rules.h"

#include "common/display/random.h"
#include "games/craps/regions.h"

namespace tarrowyn::craps {
namespace {

// The rungs of the ladder, in minimum bets.
constexpr std::array<int, 9> amtlist{1, 2, 3, 4, 5, 10, 20, 30, 50};
// A stake is its rung's amount and up to this many dollars more for each minimum bet in it.
constexpr int kSpreadPerUnit = 5;

constexpr std::array comeoutProbabilityies{BetKind::Pass, BetKind::DontPass, BetKind::Field,
                                           BetKind::Horn, BetKind::Place};
constexpr std::array pointProbabilityies{BetKind::Come, BetKind::DontCome, BetKind::Field,
                                         BetKind::Horn, BetKind::Place,    BetKind::Hardway,
                                         BetKind::Lay,  BetKind::Buy};

int RegionBetween(int first, int last) {
    return first + randomer(last - first + 1);
}

int OnAnyNumber(NumberBet bet) {
    return NumberRegion(kBoxNumbers[randomer(kBoxNumbers.size())], bet);
}

}  // namespace

std::span<const BetKind> KindsToTry(int passPoint) {
    if (passPoint == kNoPoint) return comeoutProbabilityies;
    return pointProbabilityies;
}

bool FanciesBet(const CharacterRecord& character, BetKind kind) {
    return character[static_cast<int>(kind)] > RandomPercentage();
}

Money CRGetComputerWagerAmount(const CharacterRecord& character, Money bank, Money minimumBet) {
    Money previous = 0;
    int rungByte = kFirstRungByte;
    for (const int units : amtlist) {
        const Money amount = units * minimumBet + randomer(kSpreadPerUnit * units) + 1;
        if (amount > bank) return previous;
        if (character[rungByte++] > RandomPercentage()) return amount;
        previous = amount;
    }
    return 0;
}

int PickComputerRegion(BetKind kind, Money amount) {
    switch (kind) {
        case BetKind::Pass: return kPass;
        case BetKind::DontPass: return kDontPass;
        case BetKind::Come: return kCome;
        case BetKind::DontCome: return kDontCome;
        case BetKind::Field: return kField;
        case BetKind::Horn:
            // Only a stake that splits four ways can go on the whole horn.
            return RegionBetween(kHornHigh, amount % 4 == 0 ? kHornBets : kHornEleven);
        case BetKind::Place: return OnAnyNumber(NumberBet::Place);
        case BetKind::Hardway: return RegionBetween(kHardSix, kHardFour);
        case BetKind::Lay: return OnAnyNumber(NumberBet::Lay);
        case BetKind::Buy: return OnAnyNumber(NumberBet::Buy);
    }
    return kNoRegion;
}

}  // namespace tarrowyn::craps
