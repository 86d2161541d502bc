/*
 * Checks the craps rules as plain functions, with no table opened: payouts, dice, the layout of
 * the regions, betting limits, the stickman's calls and the computer's bets. Payouts are compared
 * with the house card over all rolls and points, and the rest with tables of cases written out
 * here. Functions that draw at random are called many times, and the tests look at counts,
 * extremes or the set of results seen.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "common/display/random.h"
#include "games/craps/bet_rules.h"
#include "games/craps/computer_rules.h"
#include "games/craps/felt_layout.h"
#include "games/craps/stickman.h"
#include "games/craps/throw.h"
#include "tests/games/craps/house_card.h"

namespace tarrowyn::craps {
namespace {

TEST(CrapsPayouts, EveryRegionOnEveryRollAndPointPaysWhatTheCardSays) {
    for (const int point : {kNoPoint, 4, 5, 6, 8, 9, 10}) {
        for (int region = 0; region < kRegions; ++region) {
            for (int roll = 0; roll < 36; ++roll) {
                const Dice dice{roll / 6 + 1, roll % 6 + 1};
                // An outcome that is neither a win nor a loss leaves paid empty, which has to
                // match the card's empty answer for a bet that stays.
                const Outcome outcome = Decide(region, dice, point);
                // The $1 bet meets the one-dollar minimum win and $10,000 shows the price itself.
                // The amounts between catch rounding: $45 placed on the 6 wins 52.65, cut to 52,
                // and returns 97.
                for (const Money wager : {1, 6, 45, 10000}) {
                    std::optional<Money> paid;
                    if (outcome == Outcome::Loses) paid = 0;
                    if (outcome == Outcome::Wins) {
                        paid = wager + WinAmount(region, wager, dice.Sum(), point);
                    }
                    ASSERT_EQ(paid, CardReturn(region, wager, dice, point))
                        << '$' << wager << " on " << kCrapsLocs[region].name << ", point " << point
                        << ", roll " << dice.first << '-' << dice.second;
                }
            }
        }
    }
}

// Nothing can stand behind a line that has no point yet, and nothing is owed on it.
TEST(CrapsPayouts, OddsBehindTheLineWithoutAPointAreWorthNothing) {
    for (const int region : {kPassOdds, kDontPassOdds}) {
        for (int sum = 2; sum <= 12; ++sum) {
            EXPECT_EQ(PayoutFactor(region, sum, kNoPoint), 0) << kCrapsLocs[region].name << sum;
            // A price of zero must give zero here, and not be lifted to the dollar that is the
            // least a real win pays.
            EXPECT_EQ(WinAmount(region, 10, sum, kNoPoint), 0) << kCrapsLocs[region].name << sum;
        }
    }
}

TEST(CrapsDice, AllRollsAreEquallyLikely) {
    constexpr int kEach = 20000;
    // The fixed seed makes the run repeatable. 1-2 and 2-1 count as different rolls, and the 600
    // allowed either way is over four standard deviations, each about 139.
    SeedRandom(1);
    std::map<std::pair<int, int>, int> counts;
    for (int roll = 0; roll < 36 * kEach; ++roll) {
        const Dice dice = RandomDice();
        ++counts[{dice.first, dice.second}];
    }
    EXPECT_EQ(counts.size(), 36U);
    for (const auto& [dice, count] : counts) EXPECT_NEAR(count, kEach, kEach * 0.03);
}

TEST(CrapsRegions, ThePointerFindsTheLowestRegionThatIsOpenToTheHand) {
    struct Case {
        Point pointer;
        bool holding;
        int point;
        int region;
    };
    // The cases come in groups around one spot. 532,307 is the last pixel of the Pass Odds on both
    // axes, as one step right or down misses. At 400,300 and 400,280 the same spot opens or closes
    // with the point and with chips in hand: Pass takes chips before there is a point, and its
    // odds need one.
    for (const Case& c : std::vector<Case>{
             {{214, 41}, true, kNoPoint, 0},
             {{214, 40}, true, kNoPoint, kNoRegion},
             {{532, 307}, true, 6, kPassOdds},
             {{533, 307}, true, 6, kNoRegion},
             {{532, 308}, true, 6, kNoRegion},
             {{400, 300}, true, kNoPoint, kNoRegion},
             {{400, 300}, false, kNoPoint, kPassOdds},
             {{400, 280}, true, 6, kNoRegion},
             {{400, 280}, true, kNoPoint, kPass},
             {{259, 92}, false, 6, 2},
             {{258, 142}, true, 6, 5},
             {{228, 100}, false, 6, 3},
             {{228, 100}, true, 6, kNoRegion},
         }) {
        EXPECT_EQ(RegionAt(c.pointer, c.holding, c.point), c.region)
            << c.pointer.x << ',' << c.pointer.y;
    }
}

TEST(CrapsRegions, EveryPrintedBoxAndPileAnswersToItsOwnRegion) {
    for (int region = 0; region < kRegions; ++region) {
        // The probes stay one pixel inside the printed edge. Right and bottom lie just outside a
        // rectangle, hence the - 1 for the last corner.
        const RECT box = PrintedBox(region).Inset(1);
        std::set<std::pair<int, int>> piles;
        std::vector<Point> probes{box.TopLeft(), {box.right - 1, box.bottom - 1}};
        for (int who = 0; who < kSeats; ++who) {
            probes.push_back(RectAt(ChipSpot(who, region, 0, 1), kPileChipSize).Centre());
            piles.emplace(probes.back().x, probes.back().y);
        }
        // The set drops duplicates, so four entries mean that no two seats put their first chip on
        // the same spot.
        EXPECT_EQ(piles.size(), 4U) << kCrapsLocs[region].name;
        // Asked with an empty hand, because a hand with chips finds some regions closed.
        for (const Point probe : probes) EXPECT_EQ(RegionAt(probe, false, kNoPoint), region);
    }
}

TEST(CrapsRegions, EveryPileStandsWhollyInsideItsBox) {
    for (int region = 0; region < kRegions; ++region) {
        if (region == kDontComeOddsSign || region == kComeOddsSign) continue;
        const RECT box = PrintedBox(region);
        for (int who = 0; who < kSeats; ++who) {
            // Each height is tried, since the area of a pile depends on its number of chips and
            // the tallest need not be the one that sticks out.
            for (int chips = 1; chips <= kMaxPileImages; ++chips) {
                const RECT pile = PileArea(who, region, chips);
                EXPECT_TRUE(pile.left >= box.left && pile.top >= box.top &&
                            pile.right <= box.right && pile.bottom <= box.bottom)
                    << kCrapsLocs[region].name << ", seat " << who << ", " << chips << " chips";
            }
        }
    }
}

// Where a box is long enough for every seat to have a lane of its own, no chip of one pile covers
// the value of another but the chip stacked right on top of it. On the lines and the Field the
// chips lie side by side, every value in sight. Any Seven is too shallow and short for that: its
// piles fan out, and show the value of their top chip.
TEST(CrapsRegions, InALongBoxThePilesCanBeRead) {
    for (const int region :
         {kPass, kPassOdds, kDontPass, kDontPassOdds, kField, kCome, kHornHigh, kAnyCraps}) {
        // In the three boxes left out here a chip may cover another, but only when it lies
        // straight above it.
        const bool sideBySide = region != kCome && region != kHornHigh && region != kAnyCraps;
        // In the order in which they are drawn.
        std::vector<RECT> chips;
        // The last seat comes first, so the piles of seat 0 lie on top. The loops below rely on
        // this order: only a later chip can cover an earlier one.
        for (int who = kSeats - 1; who >= 0; --who) {
            for (int chip = 0; chip < kMaxPileImages; ++chip) {
                chips.push_back(RectAt(ChipSpot(who, region, chip, kMaxPileImages), kPileChipSize));
            }
        }
        for (std::size_t chip = 0; chip < chips.size(); ++chip) {
            // The outer two pixels are rim, and may be covered.
            const RECT value = chips[chip].Inset(2);
            for (std::size_t later = chip + 1; later < chips.size(); ++later) {
                const RECT& over = chips[later];
                // True when the two rectangles share no pixel; edges that merely touch do not
                // count as covering.
                if (over.left >= value.right || value.left >= over.right ||
                    over.top >= value.bottom || value.top >= over.bottom) {
                    continue;
                }
                EXPECT_FALSE(sideBySide) << kCrapsLocs[region].name << ": chip " << chip;
                EXPECT_EQ(over.left, chips[chip].left)
                    << kCrapsLocs[region].name << ": chip " << chip;
            }
        }
    }
}

TEST(CrapsLimits, OddsAreHeldToTheirFlatBet) {
    struct Case {
        int flat;
        Money flatBet;
        int odds;
        int point;
        int multiple;
        Money most;
        std::string_view message;
    };
    // Odds with the dice are held to the flat bet, whatever the multiple: 10 behind Pass and 25
    // behind Come. Odds against them go by what they would win: 10 against the 4 at multiple 3
    // allows 10 * 2 * 3 = 60. The 12 for $9 against the 8 fits whole units, one five giving 6,
    // times 2. The last case reaches the table maximum of 1000 instead.
    for (const Case& c : std::vector<Case>{
             {kPass, 10, kPassOdds, 4, 10, 10, "Bet exceeds Pass Odds"},
             {kDontPass, 10, kDontPassOdds, 4, 3, 60, "Bet exceeds Don't Pass Odds"},
             {kDontPass, 9, kDontPassOdds, 8, 2, 12, "Bet exceeds Don't Pass Odds"},
             {17, 25, 18, kNoPoint, 10, 25, "Bet exceeds Come bet."},
             {8, 5, 9, 4, 1, 6, "Bet exceeds Dont Come bet."},
             {36, 7, 37, 5, 10, 140, "Bet exceeds Dont Come bet."},
             {kPass, 900, kField, 4, 1, 1000, "Maximum Bet Exceeded."},
         }) {
        Bets bets;
        bets[c.flat].wager = c.flatBet;
        bets[c.odds].wager = 2;
        const Limits limits{1000, c.multiple};
        // Two dollars already stand on the odds, so most - 2 more reaches the limit exactly and is
        // accepted; one dollar more is refused. An empty optional means accepted.
        EXPECT_EQ(Refusal(bets, c.odds, {1, c.most - 2}, c.point, limits), std::nullopt) << c.odds;
        EXPECT_EQ(Refusal(bets, c.odds, {1, c.most - 1}, c.point, limits), c.message) << c.odds;
    }
}

TEST(CrapsLimits, SomeBetsNeedAnotherOrComeInFours) {
    Bets bets;
    // Gives region 9 its flat bet, while region 4 has none on region 3. Both are refused below.
    bets[8].wager = 1;
    const auto refusal = [&](int region, int chips) {
        return Refusal(bets, region, {chips, chips}, 5, {1000, 1});
    };
    EXPECT_EQ(refusal(kPassOdds, 1), "Requires a pass bet.");
    EXPECT_EQ(refusal(kDontPassOdds, 1), "Requires a Dont Pass Bet.");
    EXPECT_EQ(refusal(4, 1), "");
    EXPECT_EQ(refusal(9, 1), "");
    EXPECT_EQ(refusal(kHornBets, 5), "Increments of 4.");
    // Eight divides by four and is accepted, where five was not.
    EXPECT_EQ(refusal(kHornBets, 8), std::nullopt);
}

// Keeps the order of the phrases, so a call that says the right ones in the wrong order fails too.
std::vector<int> Numbers(const Call& call) {
    std::vector<int> numbers;
    for (const Phrase phrase : call) numbers.push_back(static_cast<int>(phrase));
    return numbers;
}

TEST(CrapsStickman, CallsDependOnTheRollAndThePoint) {
    struct Case {
        Dice dice;
        int point;
        std::vector<int> phrases;
    };
    // The same dice appear with and without a point where the call must change: 3-4 and 5-6 settle
    // a come-out, but later a 7 loses the line and an 11 does nothing to it.
    for (const Case& c : std::vector<Case>{
             {{1, 1}, kNoPoint, {159, 181}},
             {{6, 6}, 4, {161}},
             {{3, 4}, kNoPoint, {152}},
             {{3, 4}, 9, {188, 181}},
             {{5, 6}, kNoPoint, {158}},
             {{5, 6}, 9, {157}},
             {{3, 3}, kNoPoint, {177}},
             {{2, 6}, 8, {175}},
             {{5, 5}, 8, {191}},
         }) {
        EXPECT_EQ(Numbers(HandleDiceResults(c.dice, c.point)), c.phrases);
    }
}

TEST(CrapsStickman, SomeOfHisLinesBeforeARollNameThePoint) {
    std::set<std::vector<int>> lines;
    for (int roll = 0; roll < 200; ++roll) lines.insert(Numbers(DiceRollSpeech(9)));
    // Comparing whole sets requires that each of the seven lines turns up in the 200 draws, and
    // that no other does.
    EXPECT_EQ(lines, (std::set<std::vector<int>>{
                         {151}, {153}, {154}, {167, 190}, {170}, {171, 190}, {172, 190}}));
}

TEST(CrapsComputer, ClimbsTheLadderUntilItsTemperOrItsBankStopsIt) {
    // Gives the lowest and highest stake seen in 5000 draws for a character with one rung filled
    // in. A negative rung leaves the record all zero, and such a character does not bet.
    const auto stakes = [](int rung, Money bank, Money minimumBet) {
        CharacterRecord character{};
        if (rung >= 0) character[kFirstRungByte + rung] = 100;
        std::set<Money> seen;
        for (int i = 0; i < 5000; ++i) {
            seen.insert(CRGetComputerWagerAmount(character, bank, minimumBet));
        }
        // A set is sorted, so its first and last elements are the extremes.
        return std::pair(*seen.begin(), *seen.rbegin());
    };
    EXPECT_EQ(stakes(0, 1000, 1), std::pair(2, 6));
    EXPECT_EQ(stakes(8, 1000, 1), std::pair(51, 300));
    EXPECT_EQ(stakes(-1, 1000, 1), std::pair(0, 0));
    EXPECT_EQ(stakes(8, 250, 100), std::pair(201, 210));
    // A bank that just covers the minimum bet still gives no stake.
    EXPECT_EQ(stakes(8, 100, 100), std::pair(0, 0));
}

TEST(CrapsComputer, SpreadsEachKindOfBetOverItsRegions) {
    const auto regions = [](BetKind kind, Money amount) {
        std::set<int> seen;
        for (int i = 0; i < 200; ++i) seen.insert(PickComputerRegion(kind, amount));
        return seen;
    };
    EXPECT_EQ(regions(BetKind::Horn, 13), (std::set{56, 57, 58, 59, 60}));
    // Region 61 joins in at 12, which divides by four, and is missing at 13.
    EXPECT_EQ(regions(BetKind::Horn, 12), (std::set{56, 57, 58, 59, 60, 61}));
    EXPECT_EQ(regions(BetKind::Hardway, 5), (std::set{51, 52, 53, 54}));
    // These are seven apart, one for each number from 4 to 10 without the 7, in the same layout as
    // the house card.
    EXPECT_EQ(regions(BetKind::Place, 5), (std::set{6, 13, 20, 27, 34, 41}));
    EXPECT_EQ(regions(BetKind::Buy, 5), (std::set{5, 12, 19, 26, 33, 40}));
    EXPECT_EQ(regions(BetKind::Lay, 5), (std::set{0, 7, 14, 21, 28, 35}));
}

}  // namespace
}  // namespace tarrowyn::craps
