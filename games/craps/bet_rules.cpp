/*
 * Finds the region the pointer means, and judges whether its bet may be taken back or a hand added
 * to it. Refusal looks at what the pile would hold afterwards and, for odds, at a limit taken from
 * the flat bet behind them. The bets are only read here, so the caller makes the change.
 */
#include "games/craps/bet_rules.h"

namespace tarrowyn::craps {
namespace {

constexpr std::string_view kIncrementsOfFour = "Increments of 4.";
constexpr std::string_view kNeedsPass = "Requires a pass bet.";
constexpr std::string_view kNeedsDontPass = "Requires a Dont Pass Bet.";
constexpr std::string_view kExceedsCome = "Bet exceeds Come bet.";
constexpr std::string_view kExceedsDontCome = "Bet exceeds Dont Come bet.";
constexpr std::string_view kExceedsPassOdds = "Bet exceeds Pass Odds";
constexpr std::string_view kExceedsDontPassOdds = "Bet exceeds Don't Pass Odds";

bool IsOpen(Legal legal, int passPoint) {
    return legal == Legal::AnyRoll ||
           legal == (passPoint == kNoPoint ? Legal::ComeOutOnly : Legal::PointOnly);
}

// As much may be laid as would win `oddsBets` times the flat bet, in whole units of the odds.
std::int64_t LayLimit(std::int64_t flatBet, int point, int oddsBets) {
    // Dividing before multiplying drops any part of a unit: at single odds a flat bet of 9 on a 6
    // allows 9 / 5 * 6 = 6, and a flat bet of 4 allows 0.
    switch (point) {
        case 4:
        case 10: return flatBet * 2 * oddsBets;
        case 5:
        case 9: return flatBet / 2 * 3 * oddsBets;
        case 6:
        case 8: return flatBet / 5 * 6 * oddsBets;
        default: return 0;
    }
}

struct OddsLimit {
    std::int64_t most = 0;
    std::string_view message;
};

std::optional<OddsLimit> OddsLimitOf(const Bets& bets, int region, int passPoint, int oddsBets) {
    if (region == kPassOdds) return OddsLimit{bets[kPass].wager, kExceedsPassOdds};
    if (region == kDontPassOdds) {
        return OddsLimit{LayLimit(bets[kDontPass].wager, passPoint, oddsBets),
                         kExceedsDontPassOdds};
    }
    if (IsNumberBet(region, NumberBet::ComeOdds)) {
        return OddsLimit{bets[NumberRegion(NumberOf(region), NumberBet::Come)].wager, kExceedsCome};
    }
    if (IsNumberBet(region, NumberBet::DontComeOdds)) {
        const int number = NumberOf(region);
        const Money flatBet = bets[NumberRegion(number, NumberBet::DontCome)].wager;
        return OddsLimit{LayLimit(flatBet, number, oddsBets), kExceedsDontCome};
    }
    return std::nullopt;
}

}  // namespace

Money TotalWager(const Bets& bets) {
    Money total = 0;
    for (const Pile& pile : bets) AddMoney(total, pile.wager);
    return total;
}

int RegionAt(Point pointer, bool holdingChips, int passPoint) {
    for (int region = 0; region < kRegions; ++region) {
        // Passing over closed regions lets an open one that overlaps them be found. Among those
        // left the lowest number wins.
        if (holdingChips && !IsOpen(kCrapsLocs[region].legal, passPoint)) continue;
        if (ScreenBox(region).Contains(pointer)) return region;
    }
    return kNoRegion;
}

bool MayTakeBack(int region, int passPoint) {
    return region == kPass ? passPoint == kNoPoint : !IsNumberBet(region, NumberBet::Come);
}

std::optional<std::string_view> Refusal(const Bets& bets, int region, Hand hand, int passPoint,
                                        Limits limits) {
    const std::int64_t total = std::int64_t{hand.worth} + bets[region].wager;
    if (total > limits.maximumBet) return kMaximumExceeded;
    // Asked before the limit, which is 0 without a flat bet and would refuse without saying why.
    if (region == kPassOdds && bets[kPass].wager == 0) return kNeedsPass;
    if (region == kDontPassOdds && bets[kDontPass].wager == 0) return kNeedsDontPass;
    if (const auto limit = OddsLimitOf(bets, region, passPoint, limits.oddsBets)) {
        // Zero means that there is no flat bet to back, or one too small for a whole unit, such as
        // 4 on Don't Pass when the point is 6. The empty text still refuses the hand, for only
        // nullopt lets it through.
        if (limit->most == 0) return "";
        if (total > limit->most) return limit->message;
    }
    if (region == kHornBets && hand.chips % kHornNumbers != 0) return kIncrementsOfFour;
    return std::nullopt;
}

}  // namespace tarrowyn::craps
