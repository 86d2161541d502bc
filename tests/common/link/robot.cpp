// A player for any table game, linked into the game's own program. It plays ROBOT_ROUNDS rounds by
// chance, the same way in every run, and prints a line for each as its station saw it:
//
//     cards 12 40 / 7 7 51 / ... banks 990 1010        at the card tables
//     roll 7 bank 995                                  at craps, always with $5 on the field
//
// A round that ends without the link ends its line with " alone".
//
// After that it leaves the program to standard input.
#include <cstdlib>
#include <deque>
#include <random>

#include "common/display/phase.h"
#include "common/display/sound_names.h"
#include "common/framework/game_contract.h"
#include "common/framework/seats.h"
#include "common/framework/table_buttons.h"
#include "common/link/link.h"
#include "games/craps/felt_layout.h"
#include "games/craps/layout.h"
#include "games/poker/layout.h"
#include "platform/headless/driver.h"
#include "tests/support/input.h"

namespace tarrowyn::test {
namespace {

using platform::headless::StandardInputDriver;

// An index into a player's chips, not an amount.
constexpr int kFiveDollarChip = 1;
constexpr int kBlackjackDealer = kSeats;
// On every table: Done, Ante, and the left end of Continue.
constexpr Point kFirstButton{300, 430};
constexpr Point kChange{600, 430};
constexpr int kContinueWidth = 360;

// The host's report of a phrase.
std::string SoundOf(Phrase phrase) {
    std::string name(Speeches.at(static_cast<std::size_t>(phrase)));
    for (char& c : name) c = static_cast<char>(std::tolower(c));
    return "sound " + name;
}

// Several phrases can call one total, so 4 is found by HardFour, EasyFour or the plain phrase from
// DiceTotalPhrase. A sound that calls no total gives nullopt.
std::optional<int> TotalCalled(const std::string& sound) {
    using enum Phrase;
    std::vector<std::pair<Phrase, int>> calls{
        {CrapsTwo, 2},         {CrapsThree, 3}, {HardFour, 4},           {EasyFour, 4},
        {HardSix, 6},          {EasySix, 6},    {HardEight, 8},          {EasyEight, 8},
        {SevenShooterWins, 7}, {Eleven, 11},    {ElevenShooterWins, 11}, {CrapsTwelve, 12}};
    for (int total = 2; total <= 12; ++total) calls.emplace_back(DiceTotalPhrase(total), total);
    for (const auto& [phrase, total] : calls) {
        if (SoundOf(phrase) == sound) return total;
    }
    return std::nullopt;
}

int OwnSeat() {
    return std::ranges::find_if(player, &PlayerStuff::human) - player.begin();
}

// The cards come from every record in `player`, the dealer's included, and a hand without cards
// leaves no slash. The banks stop at kSeats and so leave the dealer out.
std::string CardsAndBanks() {
    std::string line = "cards";
    for (const PlayerStuff& hand : player) {
        for (int n = 0; n < hand.nrcards; ++n) line += ' ' + std::to_string(hand.cards[n]);
        if (hand.nrcards > 0) line += " /";
    }
    // A station does not learn whether the others had insured.
    if (gGame == GameId::Blackjack && player[kBlackjackDealer].bj) return line;
    line += " banks";
    for (int who = 0; who < kSeats; ++who) line += ' ' + std::to_string(player[who].bank);
    return line;
}

// Stands between the program and its usual driver. When the program waits for a command and no
// steps are queued, Decide looks at the table and clicks; the clicks come back through Send as
// lines in steps_, and NextCommand hands them out one by one. With the rounds played and the queue
// empty, each request goes on to the standard input driver.
class Robot : public platform::headless::Driver, private Input {
public:
    Robot() { platform::headless::SetDriver(this); }

    bool AwaitCommand(platform::Duration patience) override {
        // Decides only once all earlier steps are taken, so that it judges the table as those
        // steps left it. The last round can leave the queue empty, and then the wait passes to
        // standard input.
        if (steps_.empty() && roundsLeft_ > 0) Decide();
        return !steps_.empty() || StandardInputDriver().AwaitCommand(patience);
    }

    std::optional<std::string> NextCommand() override {
        if (steps_.empty()) return StandardInputDriver().NextCommand();
        const std::string step = steps_.front();
        steps_.pop_front();
        return step;
    }

    // At craps the sounds mark the rounds. A called total is kept in roll_, and the next call for
    // bets ends the round with it. While roll_ is 0 no dice have been called, so the first call
    // for bets ends nothing.
    void Report(const std::string& sound) override {
        if (gGame != GameId::Craps) return;
        if (const std::optional<int> total = TotalCalled(sound)) roll_ = *total;
        if (sound != SoundOf(Phrase::BetsPlease) || roll_ == 0) return;
        EndRound("roll " + std::to_string(roll_) + " bank " +
                 std::to_string(player[OwnSeat()].bank));
    }

    void Print(std::string_view text) override { StandardInputDriver().Print(text); }
    // An exhausted standard input is not reported while rounds or steps remain, or it could end
    // the program in the middle of play.
    bool InputEnded() override {
        return roundsLeft_ == 0 && steps_.empty() && StandardInputDriver().InputEnded();
    }

private:
    void Send(const std::string& line) override { steps_.push_back(line); }

    // Gives 0 to n - 1, and n must not be 0. Choices are drawn from this one generator, so an
    // added or removed draw changes the rest of the play.
    int Below(std::size_t n) { return static_cast<int>(chance_() % n); }

    void EndRound(const std::string& line) {
        Print(line + (link::IsLinked() ? "\n" : " alone\n"));
        --roundsLeft_;
    }

    void Decide() {
        if (gGame == GameId::Craps) return BetOnTheField();
        // The same point holds different buttons at different times, and the width tells them
        // apart: 360 means Continue, and so a finished round.
        if (gameButtons[ButtonAt(kFirstButton)].area.Width() == kContinueWidth) {
            EndRound(CardsAndBanks());
            // After the last round Continue stays unpressed, which leaves the finished table to
            // standard input.
            if (roundsLeft_ > 0) Click(kFirstButton);
        } else if (gMode == Mode::Betting) {
            Bet();
        } else if (gMode == Mode::PickingCards) {
            DiscardTwo();
        } else {
            PressAnyChoice();
        }
    }

    // Gives the size of gameButtons when no button is hit. Decide uses the result as an index, so
    // a button must lie at the point.
    static int ButtonAt(Point point) {
        const auto isHit = [point](const Button& button) { return button.IsHit(point); };
        return std::ranges::find_if(gameButtons, isHit) - gameButtons.begin();
    }

    void BetOnTheField() {
        Click(craps::StackArea(OwnSeat(), kFiveDollarChip));
        RightClick(craps::PrintedBox(craps::kField));
        Click(kFirstButton);
    }

    // Sometimes with more chips than a pile can show.
    void Bet() {
        std::vector<RECT> areas;
        for (const BETREGION& region : gameModule.BettingRegion) {
            if (region.owner == OwnSeat() || region.owner == kAnySeat) areas.push_back(region.area);
        }
        Click(kChange);
        // One bet in four has 8 chips of each kind, the others 1. Each kind is then put down on an
        // area drawn for itself, so the two may land apart.
        const int chips = Below(4) == 0 ? 8 : 1;
        for (const int denomination : {0, kFiveDollarChip}) {
            for (int n = 0; n < chips; ++n) Click(player[OwnSeat()].chips[denomination].chipLoc);
            RightClick(areas[Below(areas.size())]);
        }
        Click(kFirstButton);
    }

    void DiscardTwo() {
        // Draws 0 to 3, so the neighbours run from slots 0 and 1 up to 3 and 4.
        const int first = Below(4);
        for (const int slot : {first, first + 1}) {
            Click(poker::CardLocation(OwnSeat(), slot) + Point{4, 40});
        }
        Click(kFirstButton);
    }

    // At least one button must be both active and terminating, since Below cannot choose from
    // none.
    void PressAnyChoice() {
        std::vector<RECT> choices;
        for (const Button& button : gameButtons) {
            if (button.active && button.terminate) choices.push_back(button.area);
        }
        Click(choices[Below(choices.size())]);
    }

    std::deque<std::string> steps_;
    // Read when the robot is built. TARROWYN_TICKS and ROBOT_ROUNDS must both be set by then,
    // because atoi cannot take the null that getenv gives for a missing name.
    std::minstd_rand chance_{static_cast<unsigned>(std::atoi(std::getenv("TARROWYN_TICKS")))};
    int roundsLeft_ = std::atoi(std::getenv("ROBOT_ROUNDS"));
    int roll_ = 0;
};

// Building this object registers the robot as driver, so linking the file in is enough and the
// game needs no call to it.
Robot robot;

}  // namespace
}  // namespace tarrowyn::test
