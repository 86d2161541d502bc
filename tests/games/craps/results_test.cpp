/*
 * Runs the settling of bets and the throw of the dice at a real table, and checks banks, piles,
 * sounds, puck and pixels afterwards. The tests set up seats, bets and passPoint directly, call
 * CRHandleResults or RollTheDice, and read the shared state back. The largest of them takes its
 * expected values from CardReturn and adds what the card does not cover: moving come bets, sounds
 * and the next point. Since the point outlasts a roll, the order of the rolls within a test
 * matters.
 */
#include "games/craps/results.h"

#include <gmock/gmock.h>

#include <map>
#include <utility>

#include "common/display/screen.h"
#include "common/display/sound.h"
#include "games/craps/throw.h"
#include "platform/clock.h"
#include "platform/wave.h"
#include "tests/games/craps/house_card.h"
#include "tests/games/craps/open_table.h"
#include "tests/support/picture.h"

namespace tarrowyn::craps {
namespace {

using test::Person;
using testing::ElementsAre;
using CrapsResults = OpenTableTest;

// The two chips are the same whatever the wager. The tests compare piles as they were set, so the
// chips need not add up to the amount.
Pile Chips(Money wager) {
    return {.wager = wager, .chipAmount = 2, .denom = {Five, One}};
}

// Every bet that can stand on the felt, by two seats at once, against each of the 36 rolls on the
// come-out and with each point: what comes back to each bank, what is left on the felt, which bets
// ring and which buzz, and where the point goes, all as the card says.
TEST_F(CrapsResults, EveryBetOnEveryRollIsSettledAsTheCardSays) {
    constexpr Money kBank = 1'000'000;
    Open({Person("Ann", kBank), test::Computer(0, kBank)});
    // Where a new Come and Don't Come bet go when their number is rolled.
    const std::map<int, std::pair<int, int>> kComeBoxes{
        {4, {3, 1}}, {5, {10, 8}}, {6, {17, 15}}, {8, {24, 22}}, {9, {31, 29}}, {10, {38, 36}}};
    // Odds on a number are paid or taken in silence.
    const auto isNumberOdds = [](int region) {
        // The bound keeps the later regions out: 44 leaves a remainder of 2 and 46 a remainder of
        // 4, yet neither is odds on a number.
        return region < 42 && (region % 7 == 2 || region % 7 == 4);
    };

    for (const int point : {kNoPoint, 4, 5, 6, 8, 9, 10}) {
        for (int roll = 0; roll < 36; ++roll) {
            // Counts through the ordered pairs: roll 13 gives 13 / 6 + 1 = 3 and 13 % 6 + 1 = 2.
            const Dice dice{roll / 6 + 1, roll % 6 + 1};
            const int sum = dice.first + dice.second;
            std::array<Bets, 2> expected;
            std::array<Money, 2> returned{};
            long bells = 0;
            long buzzes = 0;
            for (int who = 0; who < 2; ++who) {
                Bets bets;
                for (int region = 0; region < kRegions; ++region) {
                    if (region == 43 || region == 45) continue;
                    // Without a point the card has no entry for these two, so no bet is put there.
                    // Odds behind the line, 48 and 50, do get one, and the card leaves it
                    // standing.
                    if (point == kNoPoint && (region == 42 || region == 44)) continue;
                    // Odd amounts, different on every region and for each seat.
                    const Money wager = (region * 7 + 5) * (who * 2 + 1);
                    bets[region] = {.wager = wager, .chipAmount = 1, .denom = {who}};
                    const std::optional<Money> paid = CardReturn(region, wager, dice, point);
                    if (!paid) {
                        expected[who][region] = bets[region];
                        continue;
                    }
                    returned[who] += *paid;
                    // The stake is part of what comes back, so a winning bet is above zero and a
                    // lost one is exactly zero. Both seats add to the same two counts.
                    if (!isNumberOdds(region)) ++(*paid > 0 ? bells : buzzes);
                }
                // The bets already on the rolled number were settled above, so their places are
                // empty and nothing is overwritten. With point 4 and a roll of 2-3, seat 0 gets
                // 150 for the 75 on region 10, and then the 313 from region 44 moves there.
                if (point != kNoPoint && kComeBoxes.contains(sum)) {
                    const auto [come, dontCome] = kComeBoxes.at(sum);
                    expected[who][come] = std::exchange(expected[who][44], {});
                    expected[who][dontCome] = std::exchange(expected[who][42], {});
                }
                // Bank and bets are set afresh for each roll, so that a difference in one roll
                // does not carry into the next.
                player[who].bank = kBank;
                SetBets(who, bets);
            }
            passPoint = point;
            // Empties the list of sounds, so that the counts below belong to this roll alone.
            script.TakeSounds();
            CRHandleResults(dice);

            const std::string roller = "point " + std::to_string(point) + ", roll " +
                                       std::to_string(dice.first) + '-' +
                                       std::to_string(dice.second);
            for (int who = 0; who < 2; ++who) {
                EXPECT_EQ(player[who].bank, kBank + returned[who]) << roller << ", seat " << who;
                for (int region = 0; region < kRegions; ++region) {
                    EXPECT_EQ(BetsOf(who)[region], expected[who][region])
                        << roller << ", seat " << who << ", " << kCrapsLocs[region].name;
                }
            }
            EXPECT_EQ(std::ranges::count(script.Sounds(), "bell"), bells) << roller;
            EXPECT_EQ(std::ranges::count(script.Sounds(), "buzz"), buzzes) << roller;
            // On the come-out a sum that is not a point number settles the line; later the point
            // or a 7 does. So a 5 on the come-out becomes the point, while a 5 against point 9
            // leaves the 9.
            const bool lineDecided =
                point == kNoPoint ? !kComeBoxes.contains(sum) : sum == point || sum == 7;
            const int pointAfter = point == kNoPoint ? sum : point;
            EXPECT_EQ(passPoint, lineDecided ? kNoPoint : pointAfter) << roller;
        }
    }
}

TEST_F(CrapsResults, AComeBetMovesOntoItsNumberAfterTheOneThereIsPaid) {
    Open({Person("Ann", 100)});
    passPoint = 6;
    const int comeSix = NumberRegion(6, NumberBet::Come);
    SetPile(0, comeSix, Chips(10));
    SetPile(0, NumberRegion(6, NumberBet::ComeOdds), Chips(10));
    SetPile(0, kCome, Chips(70000));
    SetPile(0, kDontCome, Chips(8));
    SetPile(0, kField, Chips(3));
    // The $10 come bet returns 20 and its odds return 10 + 12 = 22. If the new bet moved first,
    // the 70,000 would be paid as well. The odds make no sound, so the one bell is for the come
    // bet and the buzz for the Field.
    CRHandleResults({2, 4});

    Bets expected;
    expected[comeSix] = Chips(70000);
    expected[NumberRegion(6, NumberBet::DontCome)] = Chips(8);
    EXPECT_EQ(BetsOf(0), expected);
    EXPECT_EQ(player[0].bank, 100 + 20 + 22);
    EXPECT_EQ(passPoint, kNoPoint);
    EXPECT_THAT(script.Sounds(), ElementsAre("bell", "buzz"));
}

TEST_F(CrapsResults, ALargeBankKeepsEveryDollarAndNeverWraps) {
    Open({Person("Ann", 100'000'001), Person("Bob", INT32_MAX - 5)});
    // Five dollars placed on the 6 win 5 * 11700 / 10000, cut to 5, so 10 come back. Ann's odd
    // total would be lost in a float's 24 bits. Bob would end 5 above INT32_MAX and has to stop
    // there.
    for (const int who : {0, 1}) SetPile(who, NumberRegion(6, NumberBet::Place), Chips(5));
    CRHandleResults({3, 3});
    EXPECT_EQ(player[0].bank, 100'000'011);
    EXPECT_EQ(player[1].bank, INT32_MAX);
    EXPECT_EQ(passPoint, 6);
}

TEST_F(CrapsResults, ThePuckMovesFromTheDontComeBarToThePoint) {
    Open({Person("Ann")});
    // Taken before the puck is first drawn, so that the changed area is the puck itself, or empty
    // when it is off the felt.
    const test::Picture bare = test::CurrentScreen();
    const auto puck = [&] { return test::ChangedArea(bare, test::CurrentScreen()); };
    DrawMarker();
    EXPECT_EQ(puck(), (RECT{488, 68, 506, 84}));
    for (const auto& [dice, left] : {std::pair{Dice{1, 3}, 224}, {{2, 6}, 359}, {{4, 6}, 449}}) {
        CRHandleResults(dice);
        // An 11 settles nothing for the line once there is a point, so the puck has to stay. The
        // same dice again then make the point and lift it.
        CRHandleResults({5, 6});
        EXPECT_EQ(puck(), (RECT{left, 64, left + 18, 80}));
        CRHandleResults(dice);
        EXPECT_EQ(puck(), RECT{});
    }
}

TEST_F(CrapsResults, TheThrowIsCalledShakenRolledAndLeftToBeSeen) {
    Open({Person("Ann")});
    RollTheDice(0, {1, 2});
    EXPECT_THAT(script.Sounds(), ElementsAre("comnout", "shake", "dice", "craps3", "shutrout"));

    // Fifteen frames and the close-up take a tick each; the second path is a frame short. The
    // calls take their time unheard too, and the first frame ends at the tick after the first call.
    gameOptions.soundfx = false;
    platform::Duration calls{};
    for (const Phrase phrase : {Phrase::ComingOut, Phrase::CrapsThree, Phrase::LineAway}) {
        calls += platform::WaveLength(PhrasePath(phrase)).value();
    }
    for (const auto& [path, ticks] : {std::pair{0, 16}, {1, 15}, {2, 16}, {3, 16}}) {
        // Starting right at a tick makes the measured time repeatable to within one tick, which
        // the two bounds below rely on.
        platform::WaitForTick();
        const auto start = platform::Now();
        RollTheDice(path, {1, 2});
        const platform::Duration most = ticks * platform::kTick + std::chrono::seconds{2} + calls;
        EXPECT_LE(platform::Now() - start, most) << path;
        EXPECT_GT(platform::Now() - start, most - platform::kTick) << path;
    }
}

TEST_F(CrapsResults, ACrowdedTableIsLeftWithoutAStrayPixel) {
    Open({Person("Ann"), Person("Bob"), Person("Cy"), Person("Di")});
    const auto felt = [] { return test::Crop(test::CurrentScreen(), {0, 0, 640, 355}); };
    DrawMarker();
    const test::Picture bare = felt();

    // A 9 sets a point first. Without one, the final 7 would leave the come bets and the odds
    // behind the line where they are.
    CRHandleResults({4, 5});
    for (int who = 0; who < kSeats; ++who) {
        for (int region = 0; region < kRegions; ++region) {
            if (region == kDontComeOddsSign || region == kComeOddsSign) continue;
            // The same area is read before and after the pile is set. If nothing changes, piles
            // drawn earlier hide the new one.
            const auto before = PixelsOfPile(who, region, kMaxPileImages);
            SetPile(who, region, {.wager = 5, .chipAmount = kMaxPileImages, .denom = {who}});
            ASSERT_NE(PixelsOfPile(who, region, kMaxPileImages), before) << "hidden: " << region;
        }
    }
    const test::Picture crowded = felt();
    // RollTheDice shows the throw but settles nothing, so the piles must look the same after each
    // path.
    for (int path = 0; path < kThrowPaths; ++path) RollTheDice(path, {6, 1});
    EXPECT_EQ(test::ChangedArea(crowded, felt()), RECT{});

    CRHandleResults({6, 1});
    // Settling the 7 takes the puck off the felt. It is drawn again because the bare picture
    // includes it at its place without a point.
    DrawMarker();
    EXPECT_EQ(test::ChangedArea(bare, felt()), RECT{});
}

}  // namespace
}  // namespace tarrowyn::craps
