// A game that is killed, left, or whose window is closed, in the middle of things. TARROWYN_KILLS
// sets how often each game is killed.
#include <gmock/gmock.h>

#include <csignal>
#include <iostream>
#include <thread>

#include "common/framework/tournament_rules.h"
#include "common/screens/menu_layout.h"
#include "games/blackjack/rules.h"
#include "tests/support/chance.h"
#include "tests/survival/folder_news.h"
#include "tests/survival/plain_session.h"

namespace tarrowyn::test {
namespace {

using testing::Each;
using testing::Not;
using testing::StartsWith;

constexpr int kUsualKills = 4;
constexpr int kRounds = 3;

bool Saves(const Step& step) {
    return step.after != step.before;
}

class Killed : public testing::TestWithParam<Table> {
protected:
    void KillSomeTimeDuring(const Step& step, Replay& game) {
        game.program.Post(step.line);
        std::this_thread::sleep_for(step.took * chance.Below(1200) / 1000);
        game.program.Signal(SIGKILL);
    }

    // A save is over so soon that chance alone would hardly ever hit one.
    static void KillWhenItWrites(const Step& step, Replay& game) {
        const FolderNews news(game.home);
        game.program.Post(step.line);
        news.AwaitAny(std::chrono::seconds{1});
        game.program.Signal(SIGKILL);
    }

    void ExpectTheNextGameToGoOn(const TemporaryFolder& home) {
        const Money bank = SavedPlayer(home, kPlayerFile).bank;
        SeatPlayers(home, {{Person("Ann").choice}, Computer(0)});
        HeadlessProgram next(table.program, home);
        EXPECT_EQ(next.Finish(), kQuit);
        EXPECT_EQ(next.Output(), "");
        EXPECT_EQ(SavedPlayer(home, kPlayerFile).bank, bank);
        EXPECT_THAT(home.Names(), Each(Not(StartsWith(".")))) << "a draft has stayed";
    }

    const Table& table = GetParam();
    Chance chance{GameNumber(table.game)};
};

TEST_P(Killed, LeavesTheFilesOfBeforeOrAfterARound) {
    const std::vector<Step> steps = RecordSession(
        table, [](Steps soFar) { return std::ranges::count_if(soFar, Saves) == kRounds; });
    const int kills = Setting("TARROWYN_KILLS", kUsualKills);
    int duringSaves = 0;
    for (int kill = 0; kill < kills && !HasFailure(); ++kill) {
        // One kill in four is at any step at all, and the others at a step that ends a round.
        std::size_t at = chance.Below(std::ssize(steps));
        while (kill % 4 != 0 && !Saves(steps[at])) at = (at + 1) % steps.size();
        const Step& step = steps[at];
        SCOPED_TRACE("step " + std::to_string(at));

        Replay game(table, std::span(steps).first(at));
        kill % 2 == 0 ? KillSomeTimeDuring(step, game) : KillWhenItWrites(step, game);
        ASSERT_EQ(game.program.AwaitExit(), -SIGKILL);
        if (game.home.Names().front().starts_with('.')) ++duringSaves;

        const Savings left(game.home);
        EXPECT_TRUE(left.player == step.before.player || left.player == step.after.player);
        EXPECT_THAT(left.pot, testing::AnyOf(step.before.pot, step.after.pot));
        // The books balance only between rounds.
        EXPECT_EQ(left.player.bank, kFirstBank + left.player.gameEarnings[GameNumber(table.game)]);
        ExpectTheNextGameToGoOn(game.home);
    }
    std::cout << table.program << ": " << kills << " kills, " << duringSaves << " during a save\n";
}

INSTANTIATE_TEST_SUITE_P(Survival, Killed, testing::ValuesIn(AllTables()),
                         testing::PrintToStringParamName());

class Closed : public testing::TestWithParam<Table> {
protected:
    bool EndsInPayout(Steps steps) const {
        const Step& step = steps.back();
        // A machine pays when its meter is cashed out, which is between rounds.
        const bool likely = IsSlotMachine(table.game)
                                ? !Saves(step) && step.soundsAfter > step.soundsBefore + 1
                                : step.after.player.bank > step.before.player.bank;
        return likely && BankOnClosing(steps) > BankOnClosing(steps.first(steps.size() - 1));
    }

    Money BankOnClosing(Steps steps, int atSound = 0) const {
        Replay game(table, steps, {{"TARROWYN_CLOSE_AT_SOUND", std::to_string(atSound)}});
        EXPECT_EQ(game.program.Ended(), atSound != 0);
        EXPECT_EQ(game.program.Finish(), kQuit);
        return SavedPlayer(game.home, kPlayerFile).bank;
    }

    const Table& table = GetParam();
};

TEST_P(Closed, DuringAPayoutLosesNothing) {
    const std::vector<Step> steps =
        RecordSession(table, [this](Steps soFar) { return EndsInPayout(soFar); });
    const Step& payout = steps.back();
    ASSERT_GT(payout.soundsAfter, payout.soundsBefore);

    const Money paid = BankOnClosing(steps);
    for (int sound = payout.soundsBefore + 1; sound <= payout.soundsAfter; ++sound) {
        EXPECT_EQ(BankOnClosing(steps, sound), paid) << "at sound " << sound;
    }
}

INSTANTIATE_TEST_SUITE_P(Survival, Closed,
                         testing::Values(TableOf(GameId::Blackjack), TableOf(GameId::Baccarat),
                                         TableOf(GameId::Craps), TableOf(GameId::Stud5),
                                         TableOf(GameId::SlotDF)),
                         testing::PrintToStringParamName());

void Play(Input& hands, std::span<const Click> clicks) {
    for (const Click& click : clicks) {
        click.right ? hands.RightClick(click.area.Centre()) : hands.Click(click.area.Centre());
    }
}

// A stake left on the table is lost, and the books must say so: the lifetime winnings and the
// highest bank follow the bank on every way out.
struct LeftMidRound {
    GameId game;
    // How many of the plain play's clicks put money on the table, and leave it there.
    int clicks;
    enum class WayOut { AltQ, Menu, Window } wayOut;
};

void PrintTo(const LeftMidRound& row, std::ostream* out) {
    *out << TableOf(row.game).program;
}

class Left : public testing::TestWithParam<LeftMidRound> {};

TEST_P(Left, MidRoundBooksTheStakeThatStaysBehind) {
    const auto& [game, clicks, wayOut] = GetParam();
    const Table table = TableOf(game);
    const TemporaryHome home;
    constexpr Money kHighest = kFirstBank - 100;
    Guest ann = Person("Ann", kFirstBank);
    ann.record->highestBank = kHighest;
    SeatPlayers(home, {ann, Computer(0)});

    HeadlessProgram program(table.program, home);
    Play(program, std::span(table.plainPlay).first(clicks));
    if (wayOut == LeftMidRound::WayOut::AltQ) program.Key("Alt-Q");
    if (wayOut == LeftMidRound::WayOut::Menu) {
        program.Click(table.Push(kMenuButton).area.Centre());
        program.Click(MenuButtons[kMenuLeave].area.Centre());
    }
    EXPECT_EQ(program.Finish(), wayOut == LeftMidRound::WayOut::Menu ? 0 : kQuit);

    const PlayerStuff saved = SavedPlayer(home, kPlayerFile);
    EXPECT_LT(saved.bank, kFirstBank) << "no stake was left behind";
    EXPECT_EQ(saved.gameEarnings[GameNumber(game)], saved.bank - kFirstBank);
    EXPECT_EQ(saved.highestBank, saved.bank);
}

// The blackjack tournament's bet is $10, and its count of hands goes up only as one is settled.
TEST(LeftInATournament, BooksTheStakeButDoesNotCountTheHand) {
    constexpr int kFiveDollars = 1;  // of the rack's denominations
    constexpr int kBetPlacedBy = 2;  // clicks of the plain play: a chip, then the spot
    constexpr int kDealtAfter = 4;   // clicks of the hand below, to Done
    const Table table = TableOf(GameId::Blackjack);
    const TemporaryHome home;
    SeatPlayers(home, {Person("Ann", kFirstBank), Computer(0)}, Tournament::Blackjack);
    const Click fiveDollars{table.seats[0].chips[kFiveDollars]};
    // Two of them make the tournament's one bet.
    std::vector<Click> hand{fiveDollars, fiveDollars, {table.seats[0].spots.back(), true}};
    hand.insert(hand.end(), table.plainPlay.begin() + kBetPlacedBy, table.plainPlay.end());

    HeadlessProgram program(table.program, home);
    Play(program, hand);
    Play(program, std::span(hand).first(kDealtAfter));
    program.Key("Alt-Q");
    EXPECT_EQ(program.Finish(), kQuit);

    const PlayerStuff saved = SavedPlayer(home, "Ann.BJT");
    EXPECT_EQ(saved.tourGames[LegFor(Tournament::Blackjack, GameId::Blackjack)->counter], 1);
    EXPECT_EQ(saved.gameEarnings[GameNumber(GameId::Blackjack)], saved.bank - kFirstBank);
    EXPECT_LT(saved.bank, kFirstBank - blackjack::kTournamentBet)
        << "the second stake did not leave the bank";
}

using enum LeftMidRound::WayOut;
// Blackjack is left with its cards dealt, the others with their first stake placed.
INSTANTIATE_TEST_SUITE_P(Survival, Left,
                         testing::Values(LeftMidRound{GameId::Blackjack, 3, AltQ},
                                         LeftMidRound{GameId::Baccarat, 2, Window},
                                         LeftMidRound{GameId::Craps, 2, Menu},
                                         LeftMidRound{GameId::Stud5, 1, AltQ},
                                         LeftMidRound{GameId::Stud7, 1, Window},
                                         LeftMidRound{GameId::Draw5, 1, Menu}),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace tarrowyn::test
