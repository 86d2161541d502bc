/*
 * Picks chips for an amount greedily from the largest denomination down, refilling the stacks
 * between passes.
 */
#include "common/framework/rack.h"

namespace tarrowyn {

std::vector<int> TakeChipsFromRack(int who, Money amount, void (*restack)(int who)) {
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
        restack(who);
        // A pass that takes nothing right after a restack ends the loop, which would otherwise
        // never finish while some amount is left.
        if (!takeWhatFits()) break;
    }
    return taken;
}

}  // namespace tarrowyn
