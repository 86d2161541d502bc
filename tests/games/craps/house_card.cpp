/*
 * Works out from a fixed table what a craps bet brings back. EntryFor turns a region and the point
 * into an Entry, the sums that settle the bet and the win for each; CardReturn looks up the sum
 * rolled and scales that win to the wager. An empty optional passes through both steps and means
 * that the bet is not settled, which is different from the zero of a lost one.
 */
#include "tests/games/craps/house_card.h"

#include <algorithm>
#include <map>
#include <vector>

namespace tarrowyn::craps {
namespace {

// Wins are for a bet of $10,000.
constexpr int kEven = 10000;
constexpr int kLoses = 0;

// A sum found in bySum goes before otherwise. Where neither has an answer, the bet stays.
struct Entry {
    std::map<int, int> bySum;
    std::optional<int> otherwise;
};

// The lay price is the dontOdds price less a twentieth: 5000 becomes 4750 on the 4, and 6700
// becomes 6365 on the 5.
struct NumberPrices {
    int firstRegion, lay, dontOdds, comeOdds, buy, place, passOdds;
};

const std::map<int, NumberPrices> kNumbers{
    {4, {0, 4750, 5000, 20000, 19500, 18000, 18000}},
    {5, {7, 6365, 6700, 15000, 14500, 14000, 14000}},
    {6, {14, 7885, 8300, 12000, 11500, 11700, 12000}},
    {8, {21, 7885, 8300, 12000, 11500, 11700, 12000}},
    {9, {28, 6365, 6700, 15000, 14500, 14000, 14000}},
    {10, {35, 4750, 5000, 20000, 19500, 18000, 18000}},
};

Entry For(int number, int win) {
    return {{{number, win}, {7, kLoses}}};
}

Entry Against(int number, int win) {
    return {{{number, kLoses}, {7, win}}};
}

Entry OneRoll(const std::vector<int>& sums, int toOne) {
    Entry entry{.otherwise = kLoses};
    for (const int sum : sums) entry.bySum[sum] = toOne * kEven;
    return entry;
}

Entry FirstRoll(int onNatural, int onCraps) {
    return {{{7, onNatural}, {11, onNatural}, {2, onCraps}, {3, onCraps}, {12, onCraps}}};
}

Entry EntryFor(int region, bool pair, int point) {
    for (const auto& [number, prices] : kNumbers) {
        // Each number has seven regions in a row. Region 17 gives 17 - 14 = 3 in the row of the 6;
        // in the other rows the difference falls outside 0 to 6.
        switch (region - prices.firstRegion) {
            case 0: return Against(number, prices.lay);
            case 1: return Against(number, kEven);
            case 2: return Against(number, prices.dontOdds);
            case 3: return For(number, kEven);
            case 4: return For(number, prices.comeOdds);
            case 5: return For(number, prices.buy);
            case 6: return For(number, prices.place);
        }
    }
    Entry field = OneRoll({3, 4, 9, 10, 11}, 1);
    field.bySum[2] = field.bySum[12] = 2 * kEven;
    switch (region) {
        // FirstRoll lists no 4, 5, 6, 8, 9 or 10, so those sums leave the bet standing. A 12 pays
        // even money here, just as 2 and 3 do.
        case 42: return point != 0 ? FirstRoll(kLoses, kEven) : Entry{};
        case 44: return point != 0 ? FirstRoll(kEven, kLoses) : Entry{};
        case 46: return field;
        case 47: return point != 0 ? Against(point, kEven) : FirstRoll(kLoses, kEven);
        case 48: return point != 0 ? Against(point, kNumbers.at(point).dontOdds) : Entry{};
        case 49: return point != 0 ? For(point, kEven) : FirstRoll(kEven, kLoses);
        case 50: return point != 0 ? For(point, kNumbers.at(point).passOdds) : Entry{};
        case 51: return For(6, pair ? 9 * kEven : kLoses);
        case 52: return For(10, pair ? 7 * kEven : kLoses);
        case 53: return For(8, pair ? 9 * kEven : kLoses);
        case 54: return For(4, pair ? 7 * kEven : kLoses);
        case 55: return OneRoll({7}, 4);
        case 56:
        case 61: return OneRoll({2, 3, 11, 12}, 4);
        case 57: return OneRoll({2}, 30);
        case 58: return OneRoll({12}, 30);
        case 59: return OneRoll({3}, 15);
        case 60: return OneRoll({11}, 15);
        case 62:
        case 63: return OneRoll({2, 3, 12}, 7);
        default: return {};
    }
}

}  // namespace

std::optional<Money> CardReturn(int region, Money wager, Dice dice, int point) {
    const Entry entry = EntryFor(region, dice.first == dice.second, point);
    const auto listed = entry.bySum.find(dice.first + dice.second);
    const std::optional<int> win = listed != entry.bySum.end() ? listed->second : entry.otherwise;
    if (!win) return std::nullopt;
    if (*win == kLoses) return 0;
    // The product needs 64 bits: $10,000 at 30 to 1 passes through 3,000,000,000. The division
    // drops the cents, and a win is at least a dollar, so $1 at 4750 gives 0, is lifted to 1, and
    // returns 2.
    return wager + std::max(static_cast<Money>(std::int64_t{wager} * *win / kEven), 1);
}

}  // namespace tarrowyn::craps
