/*
 * Plays betting turns at an open craps table and checks where the money, the chips and the
 * pictures end up. The scripted tests open the table, set globals and piles directly, then queue
 * mouse and key steps with checks between them; nothing queued happens until Play runs PlayRound,
 * which is cut off in an open turn when the steps run out. The other tests call the rack and
 * computer routines directly, without a script.
 */
#include <gmock/gmock.h>

#include <functional>
#include <span>

#include "common/display/input_queue.h"
#include "common/display/memory_picture.h"
#include "common/display/mouse.h"
#include "common/display/random.h"
#include "common/display/table_sprites.h"
#include "common/framework/chips.h"
#include "common/framework/game_contract.h"
#include "common/framework/messages.h"
#include "games/craps/hand.h"
#include "games/craps/options.h"
#include "games/craps/racks.h"
#include "games/craps/turns.h"
#include "tests/games/craps/open_table.h"
#include "tests/support/picture.h"

namespace tarrowyn::craps {
namespace {

using test::Person;
using testing::ElementsAre;

class CrapsBetting : public OpenTableTest {
protected:
    // Plays the queued steps in the first person's turn.
    void Play() { ASSERT_EQ(script.Run(PlayRound), test::Ending::OutOfSteps); }

    // The values are copied into the step, which runs after this call has returned. A hand still
    // holding chips fails the check even when the sums agree.
    void ExpectMoney(Money bank, int region, Money onRegion) {
        script.Then([=] {
            EXPECT_EQ(player[0].bank, bank);
            EXPECT_EQ(BetsOf(0)[region].wager, onRegion);
            EXPECT_TRUE(ChipsHeld().empty());
        });
    }

    // Taking the sounds empties the list, so each call judges only what was heard since the one
    // before. A test that wants another sound must read it earlier, with Sounds().
    void ExpectRefused(bool refused) {
        script.Then([=, this] {
            EXPECT_EQ(std::ranges::count(script.TakeSounds(), "not1"), refused ? 1 : 0);
        });
    }
};

std::vector<int> Rack() {
    std::vector<int> counts;
    for (int stack = 0; stack < kRackStacks; ++stack) {
        counts.push_back(player[0].chips[stack].chipAmount);
    }
    return counts;
}

TEST_F(CrapsBetting, ChipsGoFromRackToFeltAndBack) {
    Open({Person("Ann", 1000)});
    // The eleventh click, on the last Five, takes nothing, as the hand already has ten chips. They
    // make 25 + 5 + 8 = $38, and leave a rack of 24, 24, 24, 2 short by eight ones, a five and a
    // twenty-five.
    PickUp(script, {TwentyFive, Five, One, One, One, One, One, One, One, One, Five});
    script.Then([] { EXPECT_THAT(Rack(), ElementsAre(16, 23, 23, 2)); });
    script.RightClick(PrintedBox(kPass));
    ExpectMoney(962, kPass, 38);
    script.Then([&] {
        // The pile pictures no more than five chips, here 25, 5, 1, 1, 1, while the wager keeps
        // the full 38.
        EXPECT_THAT(BetsOf(0)[kPass].denom, ElementsAre(2, 1, 0, 0, 0));
        EXPECT_EQ(script.Sounds().back(), "4chpdrop");
    });
    script.RightClick(PrintedBox(kPass));
    ExpectMoney(1000, kPass, 0);
    ExpectRefused(false);
    Play();
}

TEST_F(CrapsBetting, ARefusedBetCostsNothingAndLeavesNoMark) {
    Open({Person("Ann", 5000)});
    gMaximumBet = 100;
    constexpr RECT kAboveConsole{0, 0, 640, kConsoleTop};
    test::Picture before;
    script.Move({300, 460});
    script.Then([&] { before = test::Crop(test::CurrentScreen(), kAboveConsole); });
    // On the field $101 is over the limit of 100 and is announced as such; the other regions get
    // $6 and are refused without that call.
    for (const int region : {kField, kCome, kHardSix, kHornBets}) {
        Bet(script, {region == kField ? Hundred : Five, One}, region);
        ExpectMoney(5000, region, 0);
        script.Then([=, this] {
            EXPECT_EQ(std::ranges::count(script.Sounds(), "betexced"), region == kField ? 1 : 0);
        });
        ExpectRefused(true);
    }
    script.Move({300, 460});
    script.Then([&] {
        EXPECT_EQ(test::ChangedArea(before, test::Crop(test::CurrentScreen(), kAboveConsole)),
                  RECT{});
    });
    Play();
}

TEST_F(CrapsBetting, OnlyBoundBetsCannotBeTakenBack) {
    Open({Person("Ann", 100)});
    passPoint = 6;
    const int comeEight = NumberRegion(8, NumberBet::Come);
    const int dontComeEight = NumberRegion(8, NumberBet::DontCome);
    Money bank = 100;
    for (const int region : {kPass, comeEight, kDontPass, dontComeEight, kPassOdds}) {
        // SetPile does not charge the bank, so each bet that can be lifted adds $5: the bank stays
        // at 100 for the first two regions, then grows to 105, 110 and 115.
        SetPile(0, region, {.wager = 5, .chipAmount = 1});
        const bool bound = region == kPass || region == comeEight;
        script.RightClick(PrintedBox(region));
        bank += bound ? 0 : 5;
        ExpectMoney(bank, region, bound ? 5 : 0);
        ExpectRefused(bound);
    }
    Play();
}

TEST_F(CrapsBetting, ClearBetsUndoesTheTurnOnceSomethingHasBeenBet) {
    Open({Person("Ann", 100)});
    SetPile(0, kDontPass, {.wager = 25, .chipAmount = 1});
    script.RightClick(PrintedBox(kDontPass));
    // Nothing has been bet yet, so this click leaves the lifted 25 in the bank. After the $5 on
    // the field, the next one restores the start of the turn.
    ClickButton(script, kClearButton);
    ExpectMoney(125, kDontPass, 0);
    Bet(script, {Five}, kField);
    ClickButton(script, kClearButton);
    ExpectMoney(100, kDontPass, 25);
    ExpectMoney(100, kField, 0);
    Play();
}

// Clear Bets paints the felt afresh: the piles of a seat that has left go, for good, and those of
// the seats still in the game, the puck among them, come back as they were.
TEST_F(CrapsBetting, ClearBetsTakesTheBetsOfASeatThatHasLeftOffTheFelt) {
    constexpr int kBob = 1;
    constexpr Point kOffTheFelt{300, 460};
    const int placeEight = NumberRegion(8, NumberBet::Place);
    Open({Person("Ann", 1000), Person("Bob", 1000), Person("Cy", 1000)});
    passPoint = 6;
    DrawMarker();
    SetPile(0, placeEight, {.wager = 5, .chipAmount = 1, .denom = {Five}});
    SetPile(2, kField, {.wager = 30, .chipAmount = 2, .denom = {TwentyFive, Five}});
    SetPile(2, placeEight, {.wager = 1, .chipAmount = 1, .denom = {One}});
    const auto felt = [] { return test::Crop(test::CurrentScreen(), {0, 0, 640, kConsoleTop}); };
    test::Picture withoutBob;
    script.Move(kOffTheFelt);
    // The reference is taken before Bob has a chip down. He then gets a pile in every region but
    // the two signs, so that one drawn again would show.
    script.Then([&] {
        withoutBob = felt();
        for (int region = 0; region < kRegions; ++region) {
            if (region == kDontComeOddsSign || region == kComeOddsSign) continue;
            SetPile(kBob, region, {.wager = 5, .chipAmount = kMaxPileImages, .denom = {Five}});
        }
        player[kBob].ok = false;
    });

    Bet(script, {Five}, kHornHigh);
    ClickButton(script, kClearButton);
    script.Move(kOffTheFelt);
    script.Then([&] { EXPECT_EQ(test::ChangedArea(withoutBob, felt()), RECT{}); });
    // Placing and lifting a chip must not bring Bob's piles back either. His bets stay on record:
    // only the picture drops them.
    Bet(script, {One}, kAnyCraps);
    script.RightClick(PrintedBox(kAnyCraps));
    script.Move(kOffTheFelt);
    script.Then([&] {
        EXPECT_EQ(test::ChangedArea(withoutBob, felt()), RECT{});
        EXPECT_EQ(BetsOf(kBob)[kField].wager, 5);
        EXPECT_EQ(player[0].bank, 1000);
    });
    Play();
}

TEST_F(CrapsBetting, TheSpaceBarRepeatsTheLastHandWhileTheBankCoversIt) {
    Open({Person("Ann", 35)});
    // Each hand is $11, so the bank goes from 35 to 24, 13 and 2.
    Bet(script, {Five, Five, One}, kField);
    for (const int region : {kPass, kAnySeven}) {
        script.Key("Space");
        script.RightClick(PrintedBox(region));
    }
    ExpectMoney(2, kAnySeven, 11);
    script.Key("Space");
    ExpectRefused(false);

    // The empty hand lifts the $11 off the pass line. The bank is then set to 10, a dollar short
    // of the hand, and here the space bar does draw the refusal.
    script.RightClick(PrintedBox(kPass));
    script.Then([] { player[0].bank = 10; });
    script.Key("Space");
    ExpectMoney(10, kPass, 0);
    ExpectRefused(true);
    Play();
}

TEST_F(CrapsBetting, AHandLeftOverFromTheLastPersonCannotOverdrawTheNext) {
    Open({Person("Ann", 1000), Person("Bob", 30)});
    PickUp(script, {Hundred, TwentyFive});
    ClickButton(script, kDoneButton);
    // Ann leaves with $125 in hand. Bob's $30 cannot cover the hundred but does cover the
    // twenty-five, so his click bets 25 and leaves him 5.
    script.RightClick(PrintedBox(kField));
    Play();
    EXPECT_EQ(player[0].bank, 1000);
    EXPECT_EQ(player[1].bank, 5);
    EXPECT_EQ(BetsOf(1)[kField].wager, 25);
}

// Whether the field reads as `draw` would draw it. What was there is put back.
bool IsShown(RECT field, const std::function<void()>& draw) {
    std::vector<Color> shown;
    for (int y = field.top; y < field.bottom; ++y) {
        for (int x = field.left; x < field.right; ++x) shown.push_back(getapixel({x, y}));
    }
    draw();
    bool same = true;
    auto pixel = shown.begin();
    for (int y = field.top; y < field.bottom; ++y) {
        for (int x = field.left; x < field.right; ++x) {
            // The comparison must come before the pixel is put back, and the loop goes on after a
            // mismatch so that the whole field is restored. Whatever `draw` paints outside it
            // stays.
            same = same && getapixel({x, y}) == *pixel;
            putapixel({x, y}, *pixel++);
        }
    }
    return same;
}

// Each person's turn opens on that person's own hand and wager: the hand is the one left at this
// PC, the wager what the seat has on the felt. Only the first turn keeps the call for bets.
TEST_F(CrapsBetting, APersonsTurnOpensOnTheirOwnHandAndWager) {
    enum { kAnn, kBob, kCy };
    Open({Person("Ann"), Person("Bob"), Person("Cy")});
    SetPile(kCy, kField, {.wager = 5, .chipAmount = 1, .denom = {Five}});
    const auto expectTurn = [&](int who, const std::string& prompt) {
        script.Then([=] {
            EXPECT_TRUE(IsShown(nameTextArea, [=] { DisplayName(who); })) << who;
            EXPECT_TRUE(IsShown(msgTextArea, [=] { DisplayPrompt(prompt); })) << prompt;
        });
    };
    expectTurn(kAnn, "Bets, please.");
    Bet(script, {Five, Five}, kPass, kAnn);
    expectTurn(kAnn, "Hand $0 Wager $10");
    ClickButton(script, kDoneButton);
    expectTurn(kBob, "Hand $0 Wager $0");
    PickUp(script, {TwentyFive}, kBob);
    ClickButton(script, kDoneButton);
    // Bob's 25 was picked up but not bet, so it reaches Cy as the hand, beside Cy's own $5 on the
    // field.
    expectTurn(kCy, "Hand $25 Wager $5");
    Play();
}

TEST_F(CrapsBetting, AcceptedOptionsSetTheLimitsAndTheOdds) {
    Open({Person("Ann")});
    ClickButton(script, kOptionsButton);
    script.Click(Point{165, 70});
    script.Click(kOptionsScreen.limits->lower.area);
    // Only a 5 is typed, yet the lower limit ends at 15, so the digit joins what the field already
    // holds.
    script.Type("5");
    script.Key("Enter");
    script.Click(Point{190, 155});
    Play();
    EXPECT_EQ(oddsBets, 10);
    EXPECT_EQ(gMinimumBet, 15);
    EXPECT_EQ(gMaximumBet, 1000);
}

TEST_F(CrapsBetting, TheRackPicturesTheBankSmallChipsFirst) {
    Open({Person("Ann")});
    // A stack is filled to 24 if the money left covers that, and otherwise gets 13 chips at most.
    // For 3143 the first three take 24 + 120 + 600 = 744, and the 2399 left is a dollar short of
    // 24 hundreds, so 13 are shown. Of 20, the last $2 are not pictured.
    for (const auto& [bank, counts] : std::vector<std::pair<Money, std::vector<int>>>{
             {0, {0, 0, 0, 0}},
             {20, {13, 1, 0, 0}},
             {100, {24, 13, 0, 0}},
             {3143, {24, 24, 24, 13}},
             {3144, {24, 24, 24, 24}},
         }) {
        player[0].bank = bank;
        CRReStackChips(0);
        EXPECT_EQ(Rack(), counts) << bank;
    }
}

TEST_F(CrapsBetting, AChipIsPickedUpFromTheLastStackPressedOn) {
    constexpr Point kFelt{300, 200};
    struct Case {
        std::optional<Chip> secondPress;  // none: off every stack
        std::vector<int> rack;
    };
    Open({Person("Ann", 100)});
    for (const auto& [secondPress, rack] : std::vector<Case>{
             {std::nullopt, {23, 13, 0, 0}},
             {Five, {24, 13, 0, 0}},
         }) {
        // Letting go over the felt picks up nothing, but One stays the last stack pressed. A
        // second press off every stack does not change that, so a release over One takes a chip; a
        // press on Five does, and nothing is taken.
        script.Move(StackArea(0, One).Centre());
        script.Send("press left");
        script.Move(kFelt);
        script.Send("release left");
        script.Move(secondPress ? StackArea(0, *secondPress).Centre() : kFelt);
        script.Send("press left");
        script.Move(StackArea(0, One).Centre());
        script.Send("release left");
        // The loop's cases are gone by the time Play runs, so the rack is copied. Putting the
        // chips back gives the next case a full start.
        script.Then([expected = rack] {
            EXPECT_EQ(Rack(), expected);
            CRReleaseChipsHeld(0);
        });
    }
    Play();
}

TEST_F(CrapsBetting, AHandReleasedOverAnotherRegionMustBeAimedAfresh) {
    // Straight into the queue, as when the pointer outruns the moves that the table hears. A key
    // that means nothing here wakes the table up to them.
    const auto rightButton = [](EventType act, int region) {
        QueueEvent({.act = act, .position = PrintedBox(region).Centre()});
    };
    const auto wakeUp = [&] { script.Key("x"); };
    Open({Person("Ann", 100)});
    passPoint = kNoPoint;
    PickUp(script, {One});
    // The press aims at the field, so the release over the pass line bets nothing, and the hand
    // must end up empty.
    script.Then([&] {
        rightButton(EventType::RightPress, kField);
        rightButton(EventType::RightRelease, kPass);
    });
    wakeUp();
    ExpectMoney(100, kPass, 0);
    ExpectRefused(false);
    // The space bar calls for the last hand again. A release without a new press must not use the
    // earlier aim.
    script.Key("Space");
    script.Then([&] { rightButton(EventType::RightRelease, kPass); });
    wakeUp();
    ExpectMoney(100, kPass, 0);
    ExpectRefused(false);
    Play();
}

TEST_F(CrapsBetting, RackChipsTakeTheirLooksSeatByPositionByStack) {
    constexpr int kPositionsDealt = 50;
    Open({Person("Ann", 5000), Person("Bob", 5000), Person("Cy", 5000), Person("Di", 5000)});
    SeedRandom(4321);
    // Makes the same draws by hand, so seat 1, position 2, stack 3 is entry (50 + 2) * 4 + 3 =
    // 211. The equal next draw shows that CreateRandomStacks used up just as many numbers,
    // including those for positions beyond a full stack.
    std::vector<int> looks(kSeats * kPositionsDealt * kRackStacks);
    for (int& look : looks) look = randomer(kChipLooks);
    const int nextDraw = randomer(kRandomRange);
    SeedRandom(4321);
    CreateRandomStacks();
    EXPECT_EQ(randomer(kRandomRange), nextDraw);

    const HiddenCursor hidden;
    for (int who = 0; who < kSeats; ++who) {
        for (int stack = 0; stack < kRackStacks; ++stack) {
            const RECT area = StackArea(who, stack);
            ASSERT_EQ(player[who].chips[stack].chipAmount, kFullStack);
            CRDrawStack(who, stack);
            const test::Picture shown = test::Crop(test::CurrentScreen(), area);
            // Each chip stands 2 pixels further from the end of the rack where the stack starts.
            ClearRect(area);
            for (int position = 0; position < kFullStack; ++position) {
                const int offset = position * kChipThickness;
                const int x = StacksLeftwards(who) ? area.right - kRackChipSize.width - offset
                                                   : area.left + offset;
                const int look = looks[(who * kPositionsDealt + position) * kRackStacks + stack];
                DrawChip({x, area.top}, RackChipImage(StacksLeftwards(who), stack, look));
            }
            EXPECT_EQ(shown, test::Crop(test::CurrentScreen(), area)) << who << ", " << stack;
        }
    }
}

TEST_F(CrapsBetting, AComputerTriesTheBetsThatSuitTheRollAndAddsToWhatStands) {
    Open({Person("Ann"), test::Computer(0, 1000)});
    NPC[1].fill(100);
    const auto piles = [] {
        return std::ranges::count_if(BetsOf(1), [](const Pile& pile) { return pile.wager > 0; });
    };
    // The field's 100 counts as one of the kinds. It stands beside a bank of 1000, so bank and
    // bets must still total 1100 however the computer spreads its money.
    for (const auto& [point, lineBet, kinds] :
         {std::tuple{kNoPoint, kDontPass, 5}, {6, kCome, 8}}) {
        passPoint = point;
        player[1].bank = 1000;
        SetBets(1, {});
        SetPile(1, kField, {.wager = 100, .chipAmount = 1});
        HandleComputerPlay(1);
        EXPECT_EQ(piles(), kinds);
        EXPECT_GT(BetsOf(1)[lineBet].wager, 0);
        EXPECT_GT(BetsOf(1)[kField].wager, 100);
        EXPECT_EQ(player[1].bank + TotalWager(BetsOf(1)), 1100);
    }
}

TEST_F(CrapsBetting, AComputersStakeIsAlwaysPicturedHoweverShortItsRack) {
    Open({Person("Ann")});
    struct Case {
        Money bank;
        Money stake;
        std::vector<int> pile;
    };
    // The picture need not add up to the stake: an empty rack still gives one chip, three ones
    // still give five, and 40000 shows as five hundreds. The bank is not charged here.
    for (const auto& [bank, stake, images] : std::vector<Case>{
             {0, 7, {One}},
             {3, 500, {One, One, One, One, One}},
             {90000, 40000, {Hundred, Hundred, Hundred, Hundred, Hundred}},
         }) {
        player[0].bank = bank;
        CRReStackChips(0);
        const Pile pile = SetBetChips(0, stake);
        EXPECT_EQ(pile.wager, stake);
        EXPECT_THAT(std::span(pile.denom).first(pile.chipAmount), testing::ElementsAreArray(images))
            << stake;
        EXPECT_EQ(player[0].bank, bank);
    }
}

}  // namespace
}  // namespace tarrowyn::craps
