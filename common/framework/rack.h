// Paying an amount from a seat's bank stacks, for bets that are not picked up chip by chip.
#pragma once

#include <vector>

#include "common/framework/chips.h"
#include "common/framework/seats.h"

namespace tarrowyn {

// Takes chips worth `amount` off the stacks, largest first, and gives their denominations. Stacks
// that run out are rebuilt from the bank; what even that cannot cover goes unpictured. It moves no
// money and draws nothing.
inline std::vector<int> TakeChipsFromRack(int who, Money amount) {
    std::vector<int> taken;
    const auto takeWhatFits = [&] {
        const std::size_t before = taken.size();
        for (int denomination = kDenominations - 1; denomination >= 0; --denomination) {
            CHIP& stack = player[who].chips[denomination];
            while (stack.chipAmount > 0 && gDenomValues[denomination] <= amount) {
                --stack.chipAmount;
                amount -= gDenomValues[denomination];
                taken.push_back(denomination);
            }
        }
        return taken.size() > before;
    };

    takeWhatFits();
    while (amount > 0) {
        ReStackChips(who);
        if (!takeWhatFits()) break;
    }
    return taken;
}

}  // namespace tarrowyn
