/*
 * Supplies the steps of a computer seat's betting turn: the kinds to try, whether to make each,
 * the stake and the region. The character record sways the decision and the stake, while the
 * region within a kind is drawn at random. The stake must be known before the region, since a Horn
 * bet depends on it.
 */
#include "games/craps/computer_rules.h"

#include "common/display/random.h"
#include "common/framework/computer_bet.h"
#include "games/craps/regions.h"

namespace tarrowyn::craps {
namespace {

// A stake is its rung's amount and up to this many dollars more for each minimum bet in it.
constexpr int kSpreadPerUnit = 5;

// HandleComputerPlay does not ask Refusal, so these two lists settle what a seat may try before
// and after the point.
constexpr std::array comeoutProbabilityies{BetKind::Pass, BetKind::DontPass, BetKind::Field,
                                           BetKind::Horn, BetKind::Place};
constexpr std::array pointProbabilityies{BetKind::Come, BetKind::DontCome, BetKind::Field,
                                         BetKind::Horn, BetKind::Place,    BetKind::Hardway,
                                         BetKind::Lay,  BetKind::Buy};

int RegionBetween(int first, int last) {
    // The 1 added lets `last` itself come up: from 3 to 6 there are 4 choices. The regions between
    // must be numbered without a gap.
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
    return Decides(character, static_cast<int>(kind));
}

Money CRGetComputerWagerAmount(const CharacterRecord& character, Money bank, Money minimumBet) {
    return LadderBet(character, kFirstRungByte, bank, minimumBet, kSpreadPerUnit);
}

int PickComputerRegion(BetKind kind, Money amount) {
    switch (kind) {
        case BetKind::Pass: return kPass;
        case BetKind::DontPass: return kDontPass;
        case BetKind::Come: return kCome;
        case BetKind::DontCome: return kDontCome;
        case BetKind::Field: return kField;
        case BetKind::Horn:
            // kHornBets is among the choices only when the stake splits evenly over the horn
            // numbers.
            return RegionBetween(kHornHigh, amount % kHornNumbers == 0 ? kHornBets : kHornEleven);
        case BetKind::Place: return OnAnyNumber(NumberBet::Place);
        case BetKind::Hardway: return RegionBetween(kHardSix, kHardFour);
        case BetKind::Lay: return OnAnyNumber(NumberBet::Lay);
        case BetKind::Buy: return OnAnyNumber(NumberBet::Buy);
    }
    // HandleComputerPlay uses the result as an index, so a new kind needs a case of its own above.
    return kNoRegion;
}

}  // namespace tarrowyn::craps
