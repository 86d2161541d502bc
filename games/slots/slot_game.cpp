#include "games/slots/slot_game.h"

#include "common/display/mouse.h"
#include "common/display/random.h"
#include "common/display/sound.h"
#include "common/framework/bookkeeping.h"
#include "common/framework/seats.h"
#include "common/framework/tournament_rules.h"
#include "games/slots/cabinet.h"
#include "games/slots/coins.h"
#include "games/slots/digital_sign.h"
#include "games/slots/panels.h"
#include "games/slots/reels.h"

namespace tarrowyn::slots {
namespace {

constexpr Money kMinimumBet = 1;
constexpr Money kMaximumBet = 5;

// The machine passes over a few random numbers when it starts and before each spin. They decide
// nothing, but they are part of how a given seed plays.
constexpr int kDrawsAtStart = 3;
constexpr int kDrawsBeforeSpin = 2;

void SkipRandomNumbers(int count) {
    for (int draw = 0; draw < count; ++draw) randomer(kRandomRange);
}

}  // namespace

SlotGame::SlotGame(const Machine& machine) : machine_(machine) {
    gMinimumBet = kMinimumBet;
    gMaximumBet = kMaximumBet;
    SkipRandomNumbers(kDrawsAtStart);
    InitializePlayers();

    ShowCabinet(machine);
    if (machine.progressive) pot_ = ProgressivePot::LoadProgData();
    ShowSign();
    ScrollTo(View::Play);
    DisplayCredits();
    DisplaySLName(kSeat);
    DisplaySLBank(kSeat);
}

void SlotGame::PlayRound() {
    CollectBankData();
    HandlePlay();
    CheckTourStanding();
    // Before the bookkeeping, which may end the program: a pot that was won must not stay on file.
    if (pot_) pot_->WriteProgData();
    HandleBankData();
}

void SlotGame::HandlePlay() {
    DrawVisibleReels(machine_);
    SetUpBettingButtons();
    DisplaySLPrompt("Insert Coin");
    const int coinsdropped = DoWager();
    if (coinsdropped == 0) return;
    {
        const HiddenCursor hidden;
        DisplaySLPrompt("Thank You!");
        HandleSlotArmMove();
        SkipRandomNumbers(kDrawsBeforeSpin);
        SpinTheReels(machine_);
    }
    Payoff(coinsdropped);
}

void SlotGame::Payoff(int coinsdropped) {
    const Outcome outcome = Evaluate(machine_, reelptr, coinsdropped);
    const Money creditsBefore = gCredits;
    AddMoney(gCredits, outcome.winnings);
    DisplayCredits();
    if (outcome.winnings != 0) StartEffect(Effect::Win, Wait::Yes);
    if (!outcome.jackpot) return;
    // A pot is paid in place of the line's win.
    if (pot_) gCredits = creditsBefore;
    HandleJackpot();
}

void SlotGame::HandleJackpot() {
    const HiddenCursor hidden;
    ScrollTo(View::Top);
    ShowSign();
    FlashJackpotLight();
    ScrollTo(View::Play);
    if (pot_) AddMoney(gCredits, pot_->Win());
    HandleCashOut();
}

void SlotGame::HandleCashOut() {
    const HiddenCursor hidden;
    ScrollTo(View::Tray);
    DropPayoffCoins(gCredits);
    ScrollTo(View::Play);
    BankCredits(kSeat);
}

// The round that meets a slots tournament's quota is the last at this machine, so the meter has to
// reach the bank before it is counted.
void SlotGame::CheckTourStanding() {
    const PlayerStuff& record = player[kSeat];
    if (record.tournament != Tournament::Slots || gCredits == 0) return;
    const auto leg = LegFor(Tournament::Slots, machine_.game);
    if (leg && record.tourGames[leg->counter] >= leg->quota - 1) HandleCashOut();
}

void SlotGame::ShowSign() {
    if (pot_) DrawProgressives(pot_->Value());
}

void GameOfChance(const Machine& machine) {
    SlotGame game(machine);
    for (;;) game.PlayRound();
}

}  // namespace tarrowyn::slots
