// How each computer player likes to play. Every chance is in percent.
#pragma once

#include <string_view>

#include "common/framework/money.h"

namespace tarrowyn::assets {

// The rungs of the games' wager ladders among which a bet is chosen, all equally likely. At the
// card tables rungs 0 to 7 are 1, 2, 3, 4, 5, 10, 20 and 30 times the minimum bet.
struct Stakes {
    int lowest = 0;
    int highest = 0;
};

// A computer player sees only its own total, never the dealer's card.
struct BlackjackHabits {
    int hitsUpTo = 0;
    // The chance of hitting a total one above that.
    int pushesLuck = 0;
    // Doubles every total from this one to 11.
    int doublesFrom = 0;
    // The chance of splitting a middling pair; aces and eights are always split.
    int splits = 0;
    int insures = 0;
};

struct BaccaratHabits {
    int tie = 0;
    // Of the bets that are not on a tie; the rest go on the Player.
    int banker = 0;
};

struct PokerHabits {
    // The chances of opening, and of calling a bet, with nothing in hand.
    int bluffs = 0;
    int chases = 0;
    // The chance of raising with a hand that can hardly lose.
    int raises = 0;
};

// The chance of making each bet before a roll that allows it.
struct CrapsHabits {
    int pass = 0;
    int dontPass = 0;
    int come = 0;
    int dontCome = 0;
    int field = 0;
    int horn = 0;
    int place = 0;
    int hardway = 0;
    int lay = 0;
    int buy = 0;
};

struct Temperament {
    std::string_view name;
    Money bank = 0;
    Stakes stakes;
    BlackjackHabits blackjack;
    BaccaratHabits baccarat;
    PokerHabits poker;
    CrapsHabits craps;
};

// Throws if nobody of that name is described.
const Temperament& TemperamentOf(std::string_view name);

}  // namespace tarrowyn::assets
