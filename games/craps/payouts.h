// What a roll does to each bet, and what the house pays.
#pragma once

#include "common/framework/money.h"
#include "games/craps/regions.h"

namespace tarrowyn::craps {

struct Dice {
    int first = 1;
    int second = 1;

    constexpr int Sum() const { return first + second; }
    constexpr bool IsHard() const { return first == second; }
};

enum class Outcome { Stands, Wins, Loses };

// In all of these `passPoint` is the point before the roll, or kNoPoint on a come-out roll.

// Every bet works on every roll.
Outcome Decide(int region, Dice dice, int passPoint);

// The win for each dollar bet, before commission, when `region` wins on a roll of `sum`.
double PayoutFactor(int region, int sum, int passPoint);
// The win in whole dollars: at least one, unless the bet is worth nothing here. The stake comes
// back besides.
Money WinAmount(int region, Money wager, int sum, int passPoint);

int PointAfter(Dice dice, int passPoint);

// The total that a hardway or a single horn number needs.
int TotalNeeded(int region);

}  // namespace tarrowyn::craps
