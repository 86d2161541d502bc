// What the screen shows: the reels, the lamps and the three views.
#include "games/slots/cabinet.h"

#include "common/display/memory_picture.h"
#include "common/display/screen.h"
#include "common/display/table_sprites.h"
#include "games/slots/credits.h"
#include "platform/devices.h"
#include "tests/games/slots/machine_fixture.h"

namespace tarrowyn::slots {
namespace {

// Which image of the sheet a reel's window shows in a row, counted from the top.
Symbol SeenSymbol(const Machine& machine, int reel, int row) {
    // Rows are stacked downwards from the window's top left corner, so row 0 adds nothing and row
    // 2 starts two symbol heights lower.
    const RECT cell = RectAt(
        ReelWindow(machine, reel).TopLeft() + Point{0, row * kSymbolSize.height}, kSymbolSize);
    // Each candidate image is drawn here and not over the reel, so the cell being read keeps its
    // pixels through all the comparisons.
    const RECT scratch = RectAt({0, kFirstWorkRow + 100}, kSymbolSize);
    // The first image whose pixels equal the cell's is the answer. If two images looked the same,
    // the lower number would be reported for both.
    for (Symbol symbol = 0; symbol < machine.numpics; ++symbol) {
        DrawObject(scratch.TopLeft(), symbol, cardbuf[0]);
        if (PixelsOf(scratch) == PixelsOf(cell)) return symbol;
    }
    ADD_FAILURE() << "no symbol on reel " << reel << " in row " << row;
    return kAny;
}

// Works out the winnings from pixels alone, one line per coin. The first coin plays the middle
// row, the second the top and the third the bottom, so two coins read rows 1 and 0. The prize
// comes from the column for the coins bet, pays[coins - 1], and a line without a payoff row adds
// nothing.
int SeenWinnings(const Machine& machine, int coins) {
    constexpr std::array kRowsFromTop{1, 0, 2};
    int winnings = 0;
    for (int line = 0; line < coins; ++line) {
        Line seen{};
        for (int reel = 0; reel < machine.ReelCount(); ++reel) {
            seen[reel] = SeenSymbol(machine, reel, kRowsFromTop[line]);
        }
        if (const auto row = PayActual(machine, seen)) {
            winnings += machine.payoffFacts[*row].pays[coins - 1];
        }
    }
    return winnings;
}

int CountColor(RECT area, Color color) {
    return static_cast<int>(std::ranges::count(PixelsOf(area), color));
}

// Sixty plays take one, two and three coins in turn, twenty times each. Bets and checks are only
// queued in the loop and happen inside Run, which is why coins is captured by value.
TEST_P(EveryMachineTest, SymbolsSeenAreTheSymbolsPaid) {
    constexpr Money kMeter = 10;
    int wins = 0;
    for (int play = 0; play < 60; ++play) {
        const int coins = 1 + play % kMaxCoins;
        script_.Then([] { gCredits = kMeter; });
        Bet(coins);
        script_.Then([&, coins] {
            // A jackpot cashes the meter out, so nothing is left to compare. Zero can't mean
            // anything else here: ten credits less a bet of at most three leave seven or more.
            const bool jackpot = gCredits == 0;
            if (jackpot) return;
            EXPECT_EQ(gCredits - kMeter + coins, SeenWinnings(machine_, coins));
            wins += gCredits > kMeter - coins ? 1 : 0;
        });
    }
    Run(machine_);
    // Without one win seen, every comparison above could have been zero against zero.
    EXPECT_GT(wins, 0);
}

TEST_P(EveryMachineTest, LampsShowTheLinesInPlay) {
    const auto expectLit = [&](int coins) {
        script_.Then([&, coins] {
            for (const CoinLights& side : machine_.coinLights) {
                for (int line = 0; line < kMaxCoins; ++line) {
                    EXPECT_EQ(CountColor(side[line], kGold) > 0, line < coins);
                    EXPECT_EQ(CountColor(side[line], machine_.unlitColor) > 0, line >= coins);
                }
            }
        });
    };
    expectLit(0);
    // Going from three to one makes lamps go out, and from one to two makes one light again.
    for (const int coins : {3, 1, 2}) {
        Bet(coins);
        expectLit(coins);
    }
    Run(machine_);
}

TEST_P(EveryMachineTest, ScrollingLeavesThePlayViewAsItWas) {
    Bytes before;
    const auto expectView = [&](View view) {
        script_.Then([&, view] {
            EXPECT_EQ(CurrentView(), view);
            // Works both ways: the play view must match the picture taken earlier, and the other
            // two views must differ from it.
            EXPECT_EQ(PixelsOf(kWindow) == before, view == View::Play);
        });
    };
    gCredits = 20;
    Bet(2);
    script_.Then([&] { before = PixelsOf(kWindow); });
    // Up at the top and Down at the tray are repeated to show that scrolling stops at the ends,
    // and Left must do nothing.
    const std::vector<std::pair<std::string, View>> keys{
        {"Up", View::Top},    {"Up", View::Top},  {"Down", View::Play}, {"Down", View::Tray},
        {"Down", View::Tray}, {"Up", View::Play}, {"Left", View::Play}, {"Up", View::Top}};
    for (const auto& [key, view] : keys) {
        script_.Key(key);
        expectView(view);
    }
    script_.Click(Point{300, 100});
    expectView(View::Play);

    // With the cash-out button held down the cabinet stays put.
    script_.Move(ButtonArea(kCashOutButton).Centre());
    // The press has no release yet, so the Up that follows must leave the view alone.
    script_.Send("press left");
    script_.Key("Up");
    script_.Move({300, 100});
    expectView(View::Play);

    // A release that ends the round brings the reels back before they are drawn again.
    script_.Key("Down");
    script_.Move(ButtonArea(kFirstBetButton).Centre());
    script_.Send("release left");
    expectView(View::Play);
    Run(machine_);
}

// The colour at a spot of the jackpot light's lens, each time that it changes during a wait.
std::vector<Color> lensColors;

// Samples one pixel, twelve rows below the light's top, and stores it only when it differs from
// the last, so a colour that is held over many polls counts once.
void WatchLens() {
    const Color color = getapixel({actualLight.Centre().x, actualLight.top + 12});
    if (lensColors.empty() || lensColors.back() != color) lensColors.push_back(color);
}

TEST_P(EveryMachineTest, JackpotLightFlashesAndIsLeftWhite) {
    script_.Key("Up");
    script_.Then([] {
        const Bytes before = PixelsOf(kWindow);
        // The list is shared by the runs for all machines, so colours from an earlier one have to
        // go first.
        lensColors.clear();
        platform::SetDevicePoll(platform::Device::SerialPort, WatchLens);
        FlashJackpotLight();
        platform::SetDevicePoll(platform::Device::SerialPort, nullptr);
        EXPECT_EQ(PixelsOf(kWindow), before);
    });
    Run(machine_);

    std::vector<Color> expected;
    for (int round = 0; round < 15; ++round) expected.insert(expected.end(), {kGold, kRed, kBlue});
    EXPECT_EQ(lensColors, expected);
}

// Time runs from the step before the bet until Run returns, so the arm and the sounds are
// included: the total must lie between 4 and 5.6 seconds.
TEST_F(MachineTest, SpinTakesThreeToFourSecondsAndArmComesBack) {
    constexpr auto kArmAndSounds = std::chrono::milliseconds(1600);
    Bytes arm;
    platform::Duration start{};
    // Three credits cover the bet, so no coins are dropped that would add to the time.
    gCredits = 3;
    script_.Then([&] {
        arm = PixelsOf(kArmArea);
        start = platform::Now();
    });
    BetAndStopAt(3, StopThatWins(kFathomBelle, 0));
    Run(kFathomBelle);
    EXPECT_EQ(PixelsOf(kArmArea), arm);
    EXPECT_GT(platform::Now() - start, std::chrono::seconds(4));
    EXPECT_LT(platform::Now() - start, std::chrono::seconds(4) + kArmAndSounds);
}

}  // namespace
}  // namespace tarrowyn::slots
