/*
 * Rolls a character's percentages against chance to settle decisions and to size bets.
 */
#include "common/framework/computer_bet.h"

#include <array>

#include "common/display/random.h"

namespace tarrowyn {
namespace {

constexpr std::array amtlist{1, 2, 3, 4, 5, 10, 20, 30, 50};

}  // namespace

bool Decides(const CharacterRecord& character, int byte) {
    return character.at(byte) > RandomPercentage();
}

Money LadderBet(const CharacterRecord& character, int firstRungByte, Money bank, Money minimumBet,
                int spread) {
    Money rungBelow = 0;
    int byte = firstRungByte;
    for (const int multiple : amtlist) {
        const Money extra = spread > 0 ? 1 + randomer(spread * multiple) : 0;
        const Money amount = multiple * minimumBet + extra;
        // With a minimum of 10, no spread and a bank of 45, the rungs 10 to 40 are tried; 50 is
        // too much, so the bet is 40 without a further roll. A bank below the minimum gives 0.
        if (amount > bank) return rungBelow;
        if (Decides(character, byte++)) return amount;
        rungBelow = amount;
    }
    return 0;
}

}  // namespace tarrowyn
