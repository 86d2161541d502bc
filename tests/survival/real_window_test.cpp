// Each game as a player gets it: started by `casino`, in a real window, played with real clicks.
#include <gtest/gtest.h>

#include "games/poker/layout.h"
#include "tests/support/virtual_desktop.h"
#include "tests/survival/plain_session.h"

namespace tarrowyn::test {
namespace {

// A whole hand of poker takes half a minute, so here the player folds if the chance comes.
Table Hurried(Table table) {
    if (!IsPoker(table.game)) return table;
    constexpr int kTries = 6;
    table.plainPlay.insert(table.plainPlay.begin(), kTries, table.Push(poker::PokerButton::Fold));
    return table;
}

class RealWindow : public testing::TestWithParam<Table> {
protected:
    Money Earnings() const {
        return SavedPlayer(home, kPlayerFile).gameEarnings[GameNumber(table.game)];
    }

    const Table table = Hurried(GetParam());
    const TemporaryHome home;
    VirtualDesktop desktop;
};

TEST_P(RealWindow, PlaysARoundForMoney) {
    // Silent, or most of the time would go to waiting for speech. The music still plays.
    ChildProcess casino({BuildPath("bin/casino"), table.program, "--player", "Ann", "--computer",
                         IsPoker(table.game) ? "1" : "0", "--silent"},
                        desktop.Settings());
    desktop.FindWindow();

    // The dice may take long to settle a round, so it has more than the usual patience.
    const auto playedForMoney = [this] {
        table.PlayPlainly(desktop);
        return Earnings() != 0;
    };
    ASSERT_TRUE(Eventually(playedForMoney) || Eventually(playedForMoney));

    // Poker keeps the clicks made ahead, and a key that comes behind them goes with them when the
    // next ante starts afresh. A player would press it again.
    constexpr int kQuitTries = 5;
    desktop.Key("alt+q");
    for (int again = 1; again < kQuitTries && !casino.LineComes(std::chrono::seconds(5)); ++again) {
        desktop.Key("alt+q");
    }
    EXPECT_EQ(casino.ReadAll(), "");
    EXPECT_EQ(casino.Wait(), kQuit);
}

INSTANTIATE_TEST_SUITE_P(Survival, RealWindow, testing::ValuesIn(AllTables()),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace tarrowyn::test
