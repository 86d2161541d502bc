/*
 * Picks a computer player's move by comparing bytes of its character record with random
 * percentages. GradeToPlay settles which grade a hand is bet on, and ChooseMove uses the grade in
 * its Situation as the offset into each run of chances. With no wager yet it opens or checks,
 * otherwise it folds, calls or raises. The move is only returned; no money changes hands here.
 */
#include "games/poker/computer_betting.h"

#include <algorithm>
#include <optional>

#include "common/display/random.h"

namespace tarrowyn::poker {
namespace {

constexpr int kBluffAbove = 75;

// Percentage points that the house adds to a character's own chances.
constexpr int kStayBias = 80;
constexpr int kRaiseBias = -20;
constexpr int kBetRungBias = 20;

constexpr int kBetRungs = 10;
constexpr int kRaiseRungs = 9;

bool Dares(const CharacterRecord& character, int chance, int bias = 0) {
    // A chance of 60 with a bias of -20 says yes when the random percentage is below 40.
    return character[chance] + bias > RandomPercentage();
}

// Amounts that rise by a tenth of the table's maximum.
struct Ladder {
    int firstChance = 0;
    int rungs = 0;
    int bias = 0;
    Money step = 0;
    Money cap = 0;
};

// The first rung that the character takes, or the last one within its means.
std::optional<Money> Climb(const CharacterRecord& character, const Ladder& ladder, Money means) {
    Money last = 1;
    for (int rung = 0; rung < ladder.rungs; ++rung) {
        // Rung 0 would come to nothing, so it is lifted to 1: a step of 10 gives 1, 10, 20 and so
        // on. The cap must be at least 1, as clamp needs its bounds in order.
        const Money amount = std::clamp(ladder.step * rung, 1, ladder.cap);
        if (amount > means) return last;
        if (Dares(character, ladder.firstChance + rung, ladder.bias)) return amount;
        last = amount;
    }
    // Every rung was within its means and none was taken. OpenOrCheck then bets 1, while
    // ChooseRaise gives no raise and the seat calls.
    return {};
}

Move OpenOrCheck(const CharacterRecord& character, const Situation& now) {
    const bool opens = Dares(character, kOpenChances + now.grade) || now.mustOpen;
    // Having to open overrules the character, but not an empty bank.
    if (!opens || now.bank <= 0) return {Action::Check};
    const Ladder ladder{kBetRungChances, kBetRungs, kBetRungBias, now.maximumBet / kBetRungs,
                        now.maximumBet};
    return {Action::Bet, Climb(character, ladder, now.bank).value_or(1)};
}

std::optional<Money> ChooseRaise(const CharacterRecord& character, const Situation& now) {
    // A raise is paid from what the call leaves, so a bank equal to the wager cannot raise.
    if (!now.raisesLeft || now.bank <= now.CurrentWager) return {};
    const int chances = now.hasRaised ? kLaterRaiseChances : kFirstRaiseChances;
    if (!Dares(character, chances + now.grade, kRaiseBias)) return {};
    // The raise limit binds a computer player only the first time.
    const Ladder ladder{kRaiseRungChances, kRaiseRungs, 0, now.maximumBet / kBetRungs,
                        now.hasRaised ? now.maximumBet : now.maximumRaiseAmount};
    return Climb(character, ladder, now.bank - now.CurrentWager);
}

}  // namespace

int GradeToPlay(const Evaluation& hand, bool& initialWagerStatus) {
    const int made = static_cast<int>(hand.finalgrade);
    // This return leaves initialWagerStatus set, so it is still there for the first hand whose
    // draw outranks its made grade.
    if (hand.falsegrade <= made) return made;
    if (!initialWagerStatus && RandomPercentage() <= kBluffAbove) return made;
    initialWagerStatus = false;
    return hand.falsegrade;
}

Move ChooseMove(const CharacterRecord& character, const Situation& situation) {
    if (situation.CurrentWager == 0) return OpenOrCheck(character, situation);
    if (!Dares(character, kStayChances + situation.grade, kStayBias)) return {Action::Fold};
    const std::optional<Money> raise = ChooseRaise(character, situation);
    return raise ? Move{Action::Raise, *raise} : Move{Action::Call};
}

}  // namespace tarrowyn::poker
