// Each game as a player gets it: started by `casino`, in a real window, played with real clicks.
#include <gtest/gtest.h>

#include "common/display/sound_names.h"
#include "games/poker/layout.h"
#include "platform/wave.h"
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
    // Silent, as a player may ask: what is said takes its time all the same, no effect does, and
    // the music still plays.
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

// Without any sound device, what is said still takes its time: the warning that a bet is too high
// stays up as long as it would be spoken, and only then are the chips handed back.
TEST(RealWindowWithoutSound, AWarningStaysUpAsLongAsItWouldBeSpoken) {
    const Table table = TableOf(GameId::Blackjack);
    const TemporaryHome home;
    VirtualDesktop desktop;
    Environment settings = desktop.Settings();
    settings["SDL_AUDIODRIVER"] = "nowhere";
    ChildProcess casino(
        {BuildPath("bin/casino"), table.program, "--player", "Ann", "--computer", "0"}, settings);
    desktop.FindWindow();

    const Size window = desktop.WindowArea().Extent();
    const auto inWindow = [&](Point at) {
        return Point{at.x * window.width / platform::kTableScreen.width,
                     at.y * window.height / platform::kTableScreen.height};
    };
    const auto looks = [&](RECT area) {
        const Point topLeft = inWindow(area.TopLeft());
        const Point bottomRight = inWindow({area.right, area.bottom});
        return Crop(desktop.Shot(), {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y});
    };
    // The table takes no clicks until it has asked for a bet, aloud or not.
    ASSERT_TRUE(Eventually([&] {
        const std::vector<platform::Rgb> prompt = looks(msgTextArea).pixels;
        return std::ranges::adjacent_find(prompt, std::not_equal_to{}) != prompt.end();
    }));

    // $600 of a newcomer's $1000, where the table takes $500 at most.
    constexpr int kHundred = 3;
    for (int chip = 0; chip < 6; ++chip) desktop.Click(table.seats[0].chips.at(kHundred).Centre());
    const RECT spot = table.seats[0].spots.at(0);
    desktop.RightClick(spot.Centre());
    const Point done = table.Push(kDoneButton).area.Centre();
    desktop.MovePointer(inWindow(done));
    Picture betPlaced;
    ASSERT_TRUE(Eventually([&] { return std::exchange(betPlaced, looks(spot)) == betPlaced; }));

    const auto pressed = std::chrono::steady_clock::now();
    desktop.Click(done);
    ASSERT_TRUE(Eventually([&] { return looks(spot) != betPlaced; }));
    const auto shown = std::chrono::steady_clock::now() - pressed;
    EXPECT_GE(shown, platform::WaveLength(PhrasePath(Phrase::BetExceeded)).value());

    desktop.Key("alt+q");
    EXPECT_EQ(casino.ReadAll(), "");
    EXPECT_EQ(casino.Wait(), kQuit);
}

}  // namespace
}  // namespace tarrowyn::test
