/*
 * Plays whole rounds of craps and checks the money against what the player could see and what the
 * player file records. The CrapsGame tests run PlayRound in this process, while the CrapsProgram
 * tests start the program as a child process and judge its sounds, output and exit status. A
 * seat's bank plus its bets on the felt is the sum to watch: betting only moves money between the
 * two, and a roll may change the total.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <random>

#include "common/display/data_file.h"
#include "common/display/screen.h"
#include "common/display/table_sprites.h"
#include "tests/games/craps/house_card.h"
#include "tests/games/craps/open_table.h"
#include "tests/support/child_process.h"
#include "tests/support/headless_program.h"
#include "tests/support/options_in_tournament.h"

namespace tarrowyn::craps {
namespace {

using test::Computer;
using test::Person;
using CrapsGame = OpenTableTest;

Money Earnings(const PlayerStuff& record) {
    return record.gameEarnings[GameNumber(GameId::Craps)];
}

// What is shown where a seat's pile of so many chips stands.
std::vector<Color> PixelsOfPile(int who, int region, int chips) {
    std::vector<Color> pixels;
    const RECT area = PileArea(who, region, chips);
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) pixels.push_back(getapixel({x, y}));
    }
    return pixels;
}

Money Wealth(int who) {
    return player[who].bank + TotalWager(BetsOf(who));
}

// The roll as the player saw it: by the close-up that was shown last.
class Spectator {
public:
    Spectator() {
        // Loads a close-up for each ordered pair of dice: roll 8 gives 8 / 6 + 1 = 2 and 8 % 6 + 1
        // = 3.
        for (int roll = 0; roll < 36; ++roll) {
            const Dice dice{roll / 6 + 1, roll % 6 + 1};
            closeUps_.emplace_back(LoadDataFile(CloseUpPath(dice.first, dice.second)), dice);
        }
    }

    // Finds the dice by matching the sheet in use byte for byte, independently of the game's own
    // account of the roll. A close-up must have been shown before, since the search is taken to
    // succeed.
    Dice LastRoll() const {
        return std::ranges::find(closeUps_, cardbuf[kCloseUpSheet], &CloseUp::first)->second;
    }

private:
    using CloseUp = std::pair<Bytes, Dice>;
    std::vector<CloseUp> closeUps_;
};

TEST_F(CrapsGame, EveryDollarIsAccountedForOnEachOf2000Rolls) {
    // The person bets last, so that every seat's bets can be noted just before the roll.
    constexpr int kAnn = 3;
    constexpr Money kBank = 50000;
    Open({Computer(3, kBank), Computer(6, 300), Computer(9, kBank), Person("Ann", kBank)});
    const Spectator spectator;
    // Default-seeded, so that each run makes the same choices.
    std::minstd_rand whim;
    std::array<Money, kSeats> wealth{kBank, 300, kBank, kBank};
    std::array<int, kRegions> timesBet{};

    for (int roll = 0; roll < 2000; ++roll) {
        std::array<Bets, kSeats> bets;
        // Kept because the roll may set or clear the point, while the bets are settled by the
        // point that stood before it.
        const int point = passPoint;
        const std::array flatBets =
            point == kNoPoint ? std::array{kPass, kDontPass} : std::array{kCome, kDontCome};
        Bet(script, {Five}, flatBets[whim() % 2], kAnn);
        // Works through the regions in turn, so that each is tried many times. The horn gets four
        // equal chips, a stake of 4 or 20.
        const int anywhere = roll % kRegions;
        const std::vector<Chip> hand(anywhere == kHornBets ? 4 : 1, whim() % 2 == 0 ? One : Five);
        Bet(script, hand, anywhere, kAnn);
        if (roll % 10 == 0) ClickButton(script, kChangeButton);
        script.Then([&] {
            for (int who = 0; who < kSeats; ++who) {
                EXPECT_EQ(Wealth(who), wealth[who]) << "betting changed seat " << who;
                EXPECT_GE(player[who].bank, 0);
                bets[who] = BetsOf(who);
            }
        });
        ClickButton(script, kDoneButton);
        ASSERT_EQ(script.Run(PlayRound), test::Ending::Returned);

        const Dice dice = spectator.LastRoll();
        for (int who = 0; who < kSeats; ++who) {
            for (int region = 0; region < kRegions; ++region) {
                const Money wager = bets[who][region].wager;
                if (wager == 0) continue;
                ++timesBet[region];
                // A return includes the wager, and none means that the bet stands: for $5, a
                // return of 10 adds 5, a return of 0 takes 5 and none changes nothing.
                wealth[who] += CardReturn(region, wager, dice, point).value_or(wager) - wager;
            }
            ASSERT_EQ(Wealth(who), wealth[who]) << "seat " << who << ", roll " << roll;
        }
        if (passPoint == kNoPoint) {
            const PlayerStuff saved = test::SavedPlayer(home, "Ann.DAT");
            ASSERT_EQ(saved.bank, player[kAnn].bank);
            // The recorded earnings leave out bets still on the felt: they are the bank less the
            // starting 50000.
            ASSERT_EQ(Earnings(saved), saved.bank - kBank);
        }
    }
    EXPECT_EQ(std::ranges::count(timesBet, 0), 2) << "only the two signs never hold a bet";
}

TEST_F(CrapsGame, ATournamentCountsDecisionsOfThePassLineAndOffersNoOptions) {
    Open({Person("Ann")}, Tournament::Grand);
    int decisions = 0;
    for (int roll = 0; roll < 12; ++roll) {
        ClickButton(script, kOptionsButton);
        ClickButton(script, kDoneButton);
        ASSERT_EQ(script.Run(PlayRound), test::Ending::Returned);
        if (passPoint == kNoPoint) ++decisions;
    }
    // With a count strictly between 0 and 12, the next check can tell decisions from rolls; it
    // would fail if each roll were counted.
    EXPECT_THAT(decisions, testing::AllOf(testing::Gt(0), testing::Lt(12)));
    EXPECT_EQ(test::SavedPlayer(home, "Ann.WYR").tourGames[5], decisions);
    EXPECT_THAT(script.Modes(), testing::Not(testing::Contains("320x200")));
}

TEST_F(CrapsGame, InATournamentTheOptionsButtonShowsButIsDeaf) {
    Open({Person("Ann")}, Tournament::Grand);
    test::ClickOptionsInTournament(script, false, "betting");
    ClickButton(script, kDoneButton);
    EXPECT_EQ(script.Run(PlayRound), test::Ending::Returned);
}

TEST_F(CrapsGame, APersonPlaysOnWhileABetStandsAndTheGameEndsWhenNobodyCan) {
    Open({Person("Ann", 1), Computer(0)});
    const int placeFour = NumberRegion(4, NumberBet::Place);
    Bet(script, {One}, placeFour);
    // Called when the steps run out, so the length of the game need not be known. If the place bet
    // pays, Ann has money again and risks another dollar each turn until all is gone. The first
    // check holds that a seat with nothing left is not asked to play.
    script.WhenOutOfSteps([&] {
        ASSERT_GT(Wealth(0), 0);
        if (player[0].bank > 0) Bet(script, {One}, kHornTwo);
        ClickButton(script, kDoneButton);
    });
    EXPECT_EQ(script.Run([] {
        for (;;) PlayRound();
    }),
              test::Ending::Exited);
    EXPECT_EQ(script.ExitStatus(), 0);
    EXPECT_EQ(Wealth(0), 0);
    EXPECT_EQ(Earnings(test::SavedPlayer(home, "Ann.DAT")), -1);
}

TEST_F(CrapsGame, APersonDroppedWhileAPointIsOnIsNotCountedForTheTournament) {
    Open({Person("Ann", 0)}, Tournament::Grand);
    passPoint = 6;
    // No steps are queued: with neither money nor a bet, Ann gets no turn and the game exits by
    // itself.
    EXPECT_EQ(script.Run(PlayRound), test::Ending::Exited);
    EXPECT_EQ(script.ExitStatus(), 0);
    EXPECT_EQ(test::SavedPlayer(home, "Ann.WYR").tourGames[5], 0);
}

TEST_F(CrapsGame, TheBetsOfASeatThatHasLeftStayOnTheFeltUnsettled) {
    Open({Person("Ann"), Person("Bob")});
    const std::array regions{kField, kAnySeven, kHornBets, NumberRegion(8, NumberBet::Place)};
    std::vector<std::vector<Color>> piles;
    for (const int region : regions) {
        SetPile(1, region, {.wager = 5, .chipAmount = 1, .denom = {Five}});
        piles.push_back(PixelsOfPile(1, region, 1));
    }
    const Bets bets = BetsOf(1);
    // Bob leaves only after his piles have been copied from the screen. The field, any seven and
    // the horn are decided by every roll, so three rolls would surely settle them if he still
    // counted.
    player[1].ok = false;
    for (int roll = 0; roll < 3; ++roll) {
        ClickButton(script, kDoneButton);
        ASSERT_EQ(script.Run(PlayRound), test::Ending::Returned);
    }
    EXPECT_EQ(BetsOf(1), bets);
    EXPECT_EQ(player[1].bank, 1000);
    for (std::size_t i = 0; i < regions.size(); ++i) {
        EXPECT_EQ(PixelsOfPile(1, regions[i], 1), piles[i]) << kCrapsLocs[regions[i]].name;
    }
}

TEST(CrapsProgram, StakesLeftOnTheFeltCountAsLost) {
    const test::TemporaryHome home;
    test::SeatPlayers(home, {Person("Ann", 500)});
    test::HeadlessProgram craps("craps", home, {.ticks = 7});
    Bet(craps, {TwentyFive, Five}, kPass);
    EXPECT_THAT(craps.Sounds(), testing::ElementsAre("betspls", "1chppkup", "1chppkup", "1chpdrp"));
    // Quits with $30 still on the pass line: 500 - 30 = 470 is saved, and the 30 are booked as
    // lost.
    craps.Key("Alt-Q");
    EXPECT_EQ(craps.AwaitExit(), 255);

    const PlayerStuff saved = test::SavedPlayer(home, "Ann.DAT");
    EXPECT_EQ(saved.bank, 470);
    EXPECT_EQ(Earnings(saved), -30);
}

// The program as installed, but with one data file missing.
class InstallWithout {
public:
    InstallWithout(const std::string& program, const std::string& folder, const std::string& file)
        : program_(std::filesystem::path(root_.Path()) / "headless" / program) {
        namespace fs = std::filesystem;
        const fs::path data = test::BuildPath("share/tarrowyn");
        const fs::path copy = fs::path(root_.Path()) / "share/tarrowyn";
        fs::create_directories(copy / folder);
        // Links every other entry whole, while the chosen folder is a real one holding links to
        // all its files but the missing one. The program is a copy in headless, beside share as
        // under the build path.
        for (const auto& entry : fs::directory_iterator(data)) {
            if (entry.path().filename() != folder) {
                fs::create_directory_symlink(entry.path(), copy / entry.path().filename());
            }
        }
        for (const auto& entry : fs::directory_iterator(data / folder)) {
            if (entry.path().filename() != file) {
                fs::create_symlink(entry.path(), copy / folder / entry.path().filename());
            }
        }
        fs::create_directories(program_.parent_path());
        fs::copy_file(test::BuildPath("headless/" + program), program_);
    }

    const std::filesystem::path& Program() const { return program_; }

private:
    // Must be declared before program_, whose initialiser uses its path.
    test::TemporaryFolder root_;
    std::filesystem::path program_;
};

TEST(CrapsProgram, WithoutItsSheetTheOptionsScreenEndsTheProgramOnceItIsShown) {
    const test::TemporaryHome home;
    test::SeatPlayers(home, {Person("Ann")});
    const InstallWithout install("craps", "spr", "options.img");
    test::ChildProcess craps({install.Program()},
                             {{"TARROWYN_HOME", home.Path()}, {"TARROWYN_TICKS", "7"}});
    // The button numbers start at 1, the entries of the array at 0.
    const Point options = crButtons[kOptionsButton - 1].area.Centre();
    craps.Write("move " + std::to_string(options.x) + ' ' + std::to_string(options.y) +
                "\npress left\nrelease left\n");
    craps.CloseInput();
    const std::string output = craps.ReadAll();
    EXPECT_EQ(craps.Wait(), 255);
    const std::size_t dialog = output.find("mode 320x200");
    const std::size_t error = output.find("File <spr\\options.img>Not Found Error!");
    ASSERT_NE(error, std::string::npos) << output;
    // A missing mode line fails here too, since npos is greater than any position found.
    EXPECT_LT(dialog, error) << output;
}

}  // namespace
}  // namespace tarrowyn::craps
