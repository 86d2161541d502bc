// Bets, wins and cash-outs: where the money goes.
#include "common/framework/game_contract.h"
#include "common/framework/seats.h"
#include "common/framework/table_layout.h"
#include "games/slots/cabinet.h"
#include "games/slots/coins.h"
#include "games/slots/credits.h"
#include "games/slots/reels.h"
#include "platform/clock.h"
#include "tests/games/slots/machine_fixture.h"
#include "tests/support/options_in_tournament.h"

namespace tarrowyn::slots {
namespace {

using test::Ending;
using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::Not;

constexpr RECT kOptionsCancel{92, 115, 160, 132};
constexpr RECT kOptionsAccept{160, 115, 228, 132};

// Ten credits less the bet leave seven, which are cashed out together with the prize at 5 a coin.
// A progressive machine pays the stored pot, so the bank grows by (7 + 5000) * 5 = 25035, and the
// pot file must then hold something other than 5000. The other machines pay their table's top
// prize and leave the pot alone.
TEST_P(EveryMachineTest, JackpotCashesEverythingOut) {
    StorePot(5000);
    gDenom = 5;
    gCredits = 10;
    BetAndStopAt(3, JackpotStop(machine_));
    Run(machine_);

    const int prize = machine_.progressive ? 5000 : machine_.payoffFacts.front().pays.back();
    EXPECT_EQ(SavedBank(), kBank + (7 + prize) * 5);
    EXPECT_EQ(gCredits, 0);
    EXPECT_EQ(StoredPot() != 5000, machine_.progressive);

    std::vector<std::string> sounds{"buttndwn", "buttnup", "armpull1", "sltreel1", "sltreel2"};
    if (machine_.ReelCount() == 4) sounds.emplace_back("sltreel3");
    sounds.insert(sounds.end(), {"sltreel2", "stoprel1", "win1", "jackpot", "coin10up", "rattle"});
    EXPECT_THAT(script_.Sounds(), ElementsAreArray(sounds));
}

// Follows the player's whole wealth, bank plus meter, through 2000 plays and checks it after each
// one against the stop the reels show.
TEST_P(EveryMachineTest, ManyPlaysAccountForEveryCoin) {
    constexpr int kPlays = 2000;
    constexpr Money kCoin = 5;
    constexpr Money kRich = 100000;
    // Replaces the fixture's player with a richer one. The plays bet 3999 coins in all, worth
    // 19995, so the bank can't run dry even without a win.
    test::SeatPlayers(home_, {test::Person("Ann", kRich)});
    StorePot(5000);
    gDenom = kCoin;

    int plays = 0;
    Money wealth = kRich;
    // Each time the script runs out of steps this queues one more play. Returning without queuing
    // anything lets the run end.
    script_.WhenOutOfSteps([&] {
        if (plays == kPlays) return;
        const int coins = 1 + plays++ % kMaxCoins;
        // Read before the bet is queued, because the play itself may change the pot, and a jackpot
        // is reckoned at the amount that stood before it.
        const Money pot = StoredPot();
        // The counter has already moved on, so the first cash-out comes before the hundredth play.
        // It only moves money from meter to bank, which leaves wealth as it was.
        if (plays % 100 == 0) CashOut();
        Bet(coins);
        script_.Then([&, coins, pot] {
            const Outcome outcome = Evaluate(machine_, reelptr, coins);
            const Money won = outcome.jackpot && machine_.progressive ? pot : outcome.winnings;
            wealth += (won - coins) * kCoin;
            // Credits count at the coin's value, so a win is included before it is cashed out.
            ASSERT_EQ(player[0].bank + gCredits * kCoin, wealth) << "play " << plays;
        });
    });
    Run(machine_);

    EXPECT_EQ(std::ranges::count(script_.Sounds(), "stoprel1"), kPlays);
    EXPECT_EQ(SavedBank() + gCredits * kCoin, wealth);
    // Earnings follow the bank alone; credits still on the meter at the end are not part of them.
    EXPECT_EQ(player[0].gameEarnings[GameNumber(GameId::SlotDF)], SavedBank() - kRich);
}

// A bet is not split: with two credits for three coins, the meter keeps its two and all three
// coins are inserted from the bank.
TEST_F(MachineTest, ShortMeterLeavesTheWholeBetToTheBank) {
    gCredits = 2;
    BetAndStopAt(3, StopThatWins(kFathomBelle, 0));
    Run(kFathomBelle);
    EXPECT_EQ(gCredits, 2);
    EXPECT_EQ(SavedBank(), kBank - 3);
    EXPECT_EQ(std::ranges::count(script_.Sounds(), "instcoin"), 3);
}

// Three coins are too many for a bank of 2, so the first bet is refused although its button goes
// down and up. The second is pressed on one bet button and released over another, which gives the
// last, lone "buttndwn" and no bet.
TEST_F(MachineTest, RefusedOrSlippedBetTakesNothing) {
    test::SeatPlayers(home_, {test::Person("Ann", 2)});
    Bet(3);
    script_.Move(ButtonArea(kFirstBetButton + 1).Centre());
    script_.Send("press left");
    script_.Move(ButtonArea(kFirstBetButton).Centre());
    script_.Send("release left");
    Run(kFathomBelle);
    EXPECT_EQ(SavedBank(), 2);
    EXPECT_THAT(script_.Sounds(), ElementsAre("buttndwn", "buttnup", "buttndwn"));
}

TEST_F(MachineTest, ShowerSoundsFollowTheNumberOfCoins) {
    // The amounts sit on either side of each change of sound: 4 and 5 for the first, 10 and 11 for
    // the next. The rattle is expected from 10 on but not at 5.
    const std::vector<std::pair<Money, std::vector<std::string>>> cases{
        {4, {"1coin"}},
        {5, {"coin5_10"}},
        {10, {"coin5_10", "rattle"}},
        {11, {"coin10up", "rattle"}},
    };
    for (const auto& row : cases) {
        // Three credits more than the case needs, because the losing bet that follows takes them.
        script_.Then([&] { gCredits = row.first + 3; });
        BetAndStopAt(3, StopThatWins(kFathomBelle, 0));
        CashOut();
        script_.Then([&] {
            const std::vector<std::string> sounds = script_.TakeSounds();
            // Searching backwards finds the cash-out button's release, the last one heard, and
            // base() points just past it. What is left is the shower's own sounds, without those
            // of the spin.
            const auto buttonUp = std::find(sounds.rbegin(), sounds.rend(), "buttnup");
            EXPECT_EQ(std::vector(buttonUp.base(), sounds.end()), row.second);
        });
    }
    Run(kFathomBelle);
    // The bets came out of the meter, so the bank gains exactly the 30 coins cashed out.
    EXPECT_EQ(player[0].bank, kBank + 4 + 5 + 10 + 11);
}

// From the first coin to the last sound; the most that are shown is 50.
TEST_F(MachineTest, ShowerTakesOneToThreeSecondsAndThenItsRattle) {
    using namespace std::chrono_literals;
    std::vector<platform::Duration> lengths;
    script_.Key("Down");
    // One coin and four coins must both fill the minimum of a second. The 5000 go far beyond the
    // number shown and must still end within 3.7 seconds.
    for (const Money coins : {1, 4, 5000}) {
        script_.Then([&, coins] {
            const platform::Duration start = platform::Now();
            DropPayoffCoins(coins);
            // The clock is read on both sides of the call in the same step, so no other step's
            // time gets in.
            lengths.push_back(platform::Now() - start);
        });
    }
    Run(kFathomBelle);
    ASSERT_EQ(lengths.size(), 3U);
    EXPECT_GE(lengths[0], 1s);
    EXPECT_LT(lengths[0], 1100ms);
    EXPECT_GE(lengths[1], 1s);
    EXPECT_GT(lengths[2], 2800ms);
    EXPECT_LT(lengths[2], 3s + 700ms);
}

// The cash-out button is part of the cabinet: the tray view shows it at the top, and the top view
// not at all, so a click where it sat in the play view has to bring that view back first.
TEST_P(EveryMachineTest, OneClickOfCashOutPaysInEveryView) {
    const RECT inPlay = ButtonArea(kCashOutButton);
    // A view that starts further down the cabinet shows the button higher on the screen. If the
    // play view began at row 100 and the tray view at 250, the button would move by 100 - 250 =
    // -150 rows.
    const RECT inTray = inPlay.MovedBy({0, FirstRow(View::Play) - FirstRow(View::Tray)});
    const std::vector<std::tuple<std::string, RECT, std::string>> cases{
        {"", inPlay, "play"}, {"Up", inPlay, "top"}, {"Down", inTray, "tray"}};
    gDenom = 1;
    Money bank = kBank;
    for (const auto& [key, button, view] : cases) {
        // Each case starts with 21 credits and loses 3, so 18 are paid out, and three cases make
        // 54.
        script_.Then([] { gCredits = 21; });
        BetAndStopAt(3, StopThatWins(machine_, 0));
        if (!key.empty()) script_.Key(key);
        script_.Click(button);
        script_.Then([&, name = view] {
            EXPECT_EQ(gCredits, 0) << name;
            EXPECT_EQ(player[0].bank, bank + 18) << name;
            EXPECT_EQ(CurrentView(), View::Play) << name;
            // Carries the new balance into the next case, whose check runs later and reads the
            // same variable.
            bank = player[0].bank;
        });
    }
    Run(machine_);
    EXPECT_EQ(player[0].bank, kBank + 3 * 18);
}

// Only the lit button pays where the tray view shows it. A click on the unlit one, there after a
// cash-out and on some machines with any empty meter, is a click beside the reels: it brings them
// back, and lands on nothing.
TEST_P(EveryMachineTest, AClickOnTheUnlitCashOutInTheTrayBringsTheReelsBack) {
    const RECT inTray =
        ButtonArea(kUnlitCashOutButton).MovedBy({0, FirstRow(View::Play) - FirstRow(View::Tray)});
    std::vector<std::pair<std::string, bool>> cases{{"after a cash-out", true}};
    // Goes in front so that it runs while the meter is still empty from the start, with no
    // cash-out before it.
    if (machine_.looseCashOutButton) cases.insert(cases.begin(), {"with an empty meter", false});
    Bytes playView;
    for (const auto& [name, cashOutFirst] : cases) {
        if (cashOutFirst) {
            // Five credits less a losing bet of three leave two to cash out. That is the only
            // money to reach the bank, which therefore ends at kBank + 2.
            script_.Then([] { gCredits = 5; });
            BetAndStopAt(3, StopThatWins(machine_, 0));
            CashOut();
        }
        script_.Then([&] {
            // Throws away the sounds of the setting up, so that the later check hears only what
            // the click in the tray caused.
            script_.TakeSounds();
            playView = PixelsOf(kWindow);
        });
        script_.Key("Down");
        script_.Click(inTray);
        script_.Then([&, name] {
            EXPECT_EQ(CurrentView(), View::Play) << name;
            EXPECT_TRUE(PixelsOf(kWindow) == playView) << name;
            EXPECT_THAT(script_.TakeSounds(), Not(Contains("buttndwn"))) << name;
        });
    }
    Run(machine_);
    EXPECT_EQ(player[0].bank, kBank + 2);
}

// A cash-out is how a player leaves a machine, and it comes after the last round was booked.
TEST_P(EveryMachineTest, LeavingBooksTheCreditsJustCashedOut) {
    test::Guest ann = test::Person("Ann", kBank);
    // Set below the bank so that leaving has to raise it. The bet takes the bank to 997 and the
    // cash-out brings it back to 1000; booking too early would save 997 and show a loss of 3.
    ann.record->highestBank = kBank - 100;
    test::SeatPlayers(home_, {ann});
    BetAndStopAt(3, StopThatWins(machine_, 3));
    CashOut();
    script_.Key("Alt-Q");
    EXPECT_EQ(Run(machine_), Ending::Exited);

    const PlayerStuff saved = test::SavedPlayer(home_, "Ann.DAT");
    EXPECT_EQ(saved.bank, kBank);
    EXPECT_EQ(saved.gameEarnings[GameNumber(gGame)], 0);
    EXPECT_EQ(saved.highestBank, kBank);
}

// The meter is worth 30,000,000 * 100 = 3,000,000,000, more than a signed 32-bit amount can hold
// (2,147,483,647), so the bank must stop at the largest Money and not wrap round.
TEST_F(MachineTest, HugeCashOutSaturates) {
    gCredits = 30'000'000;
    gDenom = 100;
    CashOut();
    script_.Key("Alt-Q");
    EXPECT_EQ(Run(kFathomBelle), Ending::Exited);
    EXPECT_EQ(SavedBank(), std::numeric_limits<Money>::max());
}

TEST_F(MachineTest, CoinChangesValueOnlyWithAnEmptyMeter) {
    // Queues one whole visit to the options: open them, pick a coin, leave by the given button,
    // then check the coin's value. The values are copied because the check runs long after this
    // returns.
    const auto choose = [&](int choice, RECT button, Money expected) {
        script_.Click(ButtonArea(kOptionsButton));
        script_.Click(kCoinValues[choice].topLeft + Point{8, 8});
        script_.Click(button);
        script_.Then([=] { EXPECT_EQ(gDenom, expected); });
    };
    Bytes prompt;
    gCredits = 4;
    script_.Then([&] { prompt = PixelsOf(SCNmsgTextArea); });
    choose(0, kOptionsAccept, 1);
    // Choosing the value already in use is no change, so the message stays the same even with four
    // credits on the meter.
    script_.Then([&] { EXPECT_EQ(PixelsOf(SCNmsgTextArea), prompt); });
    // A real change is refused while credits remain: the coin stays at 1 and the message is a
    // different one.
    choose(2, kOptionsAccept, 1);
    script_.Then([&] { EXPECT_NE(PixelsOf(SCNmsgTextArea), prompt); });
    CashOut();
    // The meter is empty now, but cancelling must still drop the choice.
    choose(3, kOptionsCancel, 1);
    choose(2, kOptionsAccept, 25);
    BetAndStopAt(2, StopThatWins(kFathomBelle, 0));
    Run(kFathomBelle);
    // The four credits were cashed at 1 each and the two coins bet at 25 each: 1000 + 4 - 50 =
    // 954.
    EXPECT_EQ(SavedBank(), kBank + 4 - 2 * 25);
}

// Starts at 18 plays, so the second of the two bets reaches the limit of 20. The bank ends at 1000
// - 6 + 40 + 123 = 1157 without a cash-out being queued, and the pot that was won must have been
// filled up again to at least 4000.
TEST_F(MachineTest, LastTournamentPlayCashesOutAndRenewsAWonPot) {
    constexpr int kCounter = 1;
    test::Guest ann = test::Person("Ann", kBank);
    ann.record->tourGames[kCounter] = 18;
    test::SeatPlayers(home_, {ann}, Tournament::Slots);
    StorePot(123);

    script_.Click(ButtonArea(kOptionsButton));
    BetAndStopAt(3, StopThatWins(kWyrnsHoard, 40));
    script_.Then([&] {
        // The click on the options button must not have opened a 320x200 screen.
        EXPECT_THAT(script_.Modes(), Not(Contains("320x200")));
        // After the nineteenth play the win is still on the meter; only the twentieth cashes it
        // out.
        EXPECT_EQ(gCredits, 40);
    });
    BetAndStopAt(3, JackpotStop(kWyrnsHoard));
    script_.Key("Alt-Q");
    Run(kWyrnsHoard);

    EXPECT_EQ(test::SavedPlayer(home_, "Ann.SLT").bank, kBank - 6 + 40 + 123);
    EXPECT_GE(StoredPot(), 4000);
}

TEST_F(MachineTest, InATournamentTheOptionsButtonShowsButIsDeaf) {
    test::SeatPlayers(home_, {test::Person("Ann", kBank)}, Tournament::Slots);
    test::ClickOptionsInTournament(script_, false, "at the machine");
    script_.Key("Alt-Q");
    Run(kWyrnsHoard);
}

// The button is seen to come up before it is heard to.
TEST_F(MachineTest, AReleasedButtonIsUpWhenItsSoundStarts) {
    const RECT help = ButtonArea(kHelpButton);
    Bytes up;
    Bytes whenHeard;
    // The screen is copied at the moment the sound begins, so a button redrawn only afterwards
    // would still look pressed in the copy.
    script_.WhenHeard([&](const std::string& sound) {
        if (sound == "buttnup") whenHeard = PixelsOf(help);
    });
    script_.Then([&] { up = PixelsOf(help); });
    script_.Click(help);
    script_.Key("Alt-Q");
    Run(kWyrnsHoard);
    // An empty copy means that the sound was never heard, which leaves nothing to compare.
    ASSERT_FALSE(whenHeard.empty());
    EXPECT_EQ(whenHeard, up);
}

// One play before the limit, a win of 40 has to reach the bank on its own, as no cash-out is
// queued: 1000 - 3 + 40 = 1037.
TEST_F(MachineTest, TournamentQuotaEmptiesTheMeter) {
    constexpr int kCounter = 1;
    test::Guest ann = test::Person("Ann", kBank);
    ann.record->tourGames[kCounter] = 19;
    test::SeatPlayers(home_, {ann}, Tournament::Slots);
    BetAndStopAt(3, StopThatWins(kWyrnsHoard, 40));
    Run(kWyrnsHoard);

    const PlayerStuff saved = test::SavedPlayer(home_, "Ann.SLT");
    EXPECT_EQ(saved.bank, kBank - 3 + 40);
    EXPECT_EQ(saved.tourGames[kCounter], 20);
}

}  // namespace
}  // namespace tarrowyn::slots
