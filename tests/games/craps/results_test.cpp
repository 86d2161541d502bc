#include "games/craps/results.h"

#include <gmock/gmock.h>

#include "common/display/screen.h"
#include "common/display/sound.h"
#include "games/craps/throw.h"
#include "platform/clock.h"
#include "tests/games/craps/open_table.h"
#include "tests/support/picture.h"

namespace tarrowyn::craps {
namespace {

using test::Person;
using testing::ElementsAre;
using CrapsResults = OpenTableTest;

Pile Chips(Money wager) {
    return {.wager = wager, .chipAmount = 2, .denom = {Five, One}};
}

std::vector<Color> PixelsOfPile(int who, int region) {
    std::vector<Color> column;
    for (int y = -kPileChipSize.height; y < kPileChipSize.height; ++y) {
        column.push_back(getapixel(PileSpot(who, region) + Point{kPileChipSize.width / 2, y}));
    }
    return column;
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
    for (const int who : {0, 1}) SetPile(who, NumberRegion(6, NumberBet::Place), Chips(5));
    CRHandleResults({3, 3});
    EXPECT_EQ(player[0].bank, 100'000'011);
    EXPECT_EQ(player[1].bank, INT32_MAX);
    EXPECT_EQ(passPoint, 6);
}

TEST_F(CrapsResults, ThePuckMovesFromTheDontComeBarToThePoint) {
    Open({Person("Ann")});
    const test::Picture bare = test::CurrentScreen();
    const auto puck = [&] { return test::ChangedArea(bare, test::CurrentScreen()); };
    DrawMarker();
    EXPECT_EQ(puck(), (RECT{488, 68, 506, 84}));
    for (const auto& [dice, left] : {std::pair{Dice{1, 3}, 224}, {{2, 6}, 359}, {{4, 6}, 449}}) {
        CRHandleResults(dice);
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

    // Fifteen frames and the close-up take a tick each; the second path is a frame short.
    gameOptions.soundfx = false;
    for (const auto& [path, ticks] : {std::pair{0, 16}, {1, 15}, {2, 16}, {3, 16}}) {
        platform::WaitForTick();
        const auto start = platform::Now();
        RollTheDice(path, {1, 2});
        EXPECT_EQ(platform::Now() - start, ticks * platform::kTick + std::chrono::seconds{2});
    }
}

TEST_F(CrapsResults, ACrowdedTableIsLeftWithoutAStrayPixel) {
    Open({Person("Ann"), Person("Bob"), Person("Cy"), Person("Di")});
    const auto felt = [] { return test::Crop(test::CurrentScreen(), {0, 0, 640, 355}); };
    DrawMarker();
    const test::Picture bare = felt();

    CRHandleResults({4, 5});
    for (int who = 0; who < kSeats; ++who) {
        for (int region = 0; region < kRegions; ++region) {
            if (region == kDontComeOddsSign || region == kComeOddsSign) continue;
            const auto before = PixelsOfPile(who, region);
            SetPile(who, region, {.wager = 5, .chipAmount = kMaxPileImages, .denom = {who}});
            ASSERT_NE(PixelsOfPile(who, region), before) << "hidden: " << region;
        }
    }
    const test::Picture crowded = felt();
    for (int path = 0; path < kThrowPaths; ++path) RollTheDice(path, {6, 1});
    EXPECT_EQ(test::ChangedArea(crowded, felt()), RECT{});

    CRHandleResults({6, 1});
    DrawMarker();
    EXPECT_EQ(test::ChangedArea(bare, felt()), RECT{});
}

}  // namespace
}  // namespace tarrowyn::craps
