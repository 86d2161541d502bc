// A seat's bets, and the rules by which a person may place them and take them back.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "common/framework/money.h"
#include "games/craps/regions.h"

namespace tarrowyn::craps {

inline constexpr int kMaxPileImages = 5;

// The money on a region, and the few chips that stand for it.
struct Pile {
    Money wager = 0;
    int chipAmount = 0;
    std::array<int, kMaxPileImages> denom{};

    void AddImage(int denomination) {
        if (chipAmount < kMaxPileImages) denom[chipAmount++] = denomination;
    }
    bool operator==(const Pile&) const = default;
};

using Bets = std::array<Pile, kRegions>;

Money TotalWager(const Bets& bets);

// The region under the pointer, or kNoRegion. A hand with chips in it finds only open regions.
int RegionAt(Point pointer, bool holdingChips, int passPoint);

// A Pass bet is bound once a point is on, and so is a Come bet on its number.
bool MayTakeBack(int region, int passPoint);

struct Hand {
    int chips = 0;
    Money worth = 0;
};

struct Limits {
    Money maximumBet = 0;
    int oddsBets = 1;  // the odds multiple, which only the don't side gets
};

inline constexpr std::string_view kMaximumExceeded = "Maximum Bet Exceeded.";

// Nothing when the hand may go on the region; else what to tell the player, which may be empty.
std::optional<std::string_view> Refusal(const Bets& bets, int region, Hand hand, int passPoint,
                                        Limits limits);

}  // namespace tarrowyn::craps
