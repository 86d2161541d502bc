// How a computer player bets: by its cards, its character and chance.
#pragma once

#include "common/framework/character.h"
#include "common/framework/money.h"
#include "games/poker/draw_rules.h"

namespace tarrowyn::poker {

// Where a character record keeps its chances: four runs by grade, and two by rung of the ladder of
// amounts. The last bet rung and the first raise rung share a byte.
inline constexpr int kOpenChances = 75;
inline constexpr int kStayChances = 89;
inline constexpr int kFirstRaiseChances = 103;
inline constexpr int kLaterRaiseChances = 117;
inline constexpr int kBetRungChances = 131;
inline constexpr int kRaiseRungChances = 140;

// The grade that the seat bets on. The first draw of a hand (`initialWagerStatus`, which this
// clears) is always played as if it had come in, later ones about one time in four.
int GradeToPlay(const Evaluation& hand, bool& initialWagerStatus);

struct Situation {
    int grade = 0;
    Money bank = 0;
    Money CurrentWager = 0;
    bool mustOpen = false;
    bool raisesLeft = false;
    bool hasRaised = false;  // at any time since the program started
    Money maximumBet = 0;
    Money maximumRaiseAmount = 0;
};

enum class Action { Check, Bet, Fold, Call, Raise };

struct Move {
    Action action = Action::Check;
    // The bet, or what a raise adds to it.
    Money amount = 0;

    bool operator==(const Move&) const = default;
};

Move ChooseMove(const CharacterRecord& character, const Situation& situation);

}  // namespace tarrowyn::poker
