// The part of a round in which the machine waits for a bet.
#include "common/display/input_queue.h"
#include "common/display/keyboard.h"
#include "common/display/mouse.h"
#include "common/display/phase.h"
#include "common/framework/events.h"
#include "common/framework/seats.h"
#include "common/framework/table_buttons.h"
#include "common/framework/table_layout.h"
#include "games/slots/cabinet.h"
#include "games/slots/coins.h"
#include "games/slots/credits.h"
#include "games/slots/panels.h"
#include "games/slots/rules.h"
#include "games/slots/slot_game.h"
#include "platform/clock.h"

namespace tarrowyn::slots {
namespace {

constexpr std::chrono::milliseconds kRefusalPause{100};

bool IsBetButton(int button) {
    return button >= kFirstBetButton && button <= kLastBetButton;
}

// The cash-out button is on the cabinet, which must stay put until the button has come up again.
bool IsCashOutPushed() {
    return gameButtons[kCashOutButton].position != 0 ||
           gameButtons[kUnlitCashOutButton].position != 0;
}

}  // namespace

void SlotGame::SetUpBettingButtons() {
    SetGameButtons(kMachineButtons);
    ShowButtons(kMenuButton, kLastBetButton);
    ShowCashOutButton(machine_.looseCashOutButton);
    if (player[kSeat].tournament != Tournament::None) gameButtons[kOptionsButton].Enable(false);
    gMode = Mode::Betting;
}

int SlotGame::DoWager() {
    FlushMouse();
    if (pot_) ProgressivePot::StartTicker();
    for (;;) {
        const EventType event = AwaitEvent();
        if (pot_) pot_->HandleProgressive();
        switch (event) {
            case EventType::Move: TrackGameButton(); break;
            case EventType::LeftPress:
                // The lit cash-out pays where the view shows it; any other press brings the reels
                // back first, and then finds what lies under it there.
                if (FindGameButton() != kCashOutButton) HandleWindowScrolled();
                PressGameButton();
                break;
            case EventType::LeftRelease:
                if (const auto coinsdropped = HandleLeftButtonUp()) return *coinsdropped;
                break;
            case EventType::Key: HandleKey(); break;
            default: break;
        }
    }
}

// Gives the coins that were bet if the release ends the wait, as any over a bet button does.
std::optional<int> SlotGame::HandleLeftButtonUp() {
    const int under = FindGameButton();
    const int released = ReleaseGameButton(UpSound::AfterDrawing);
    if (IsBetButton(under)) {
        HandleWindowScrolled();
        return released == under ? HandleBetButton(under - kFirstBetButton + 1) : 0;
    }
    if (released == kCashOutButton) {
        HandleCashOut();
        DisplaySLPrompt("Insert Coin");
    }
    if (released == kMenuButton && pot_) pot_->TakeShare();
    OpenScreenOfButton(released, kSeat);
    return std::nullopt;
}

int SlotGame::HandleBetButton(int coinsdropped) {
    const HiddenCursor hidden;
    const Funding funding = FundBet(coinsdropped, gCredits, player[kSeat].bank, gDenom);
    if (funding == Funding::Refused) {
        DisplaySLPrompt("Insufficient Funds!");
        platform::Sleep(kRefusalPause);
        return 0;
    }
    for (int line = 0; line < kMaxCoins; ++line) TurnOffCoinLight(machine_, line);
    for (int line = 0; line < coinsdropped; ++line) {
        if (funding == Funding::Credits) {
            --gCredits;
            DisplayCredits();
        } else {
            DropCoinInSlot();
            player[kSeat].bank -= gDenom;
            DisplaySLBank(kSeat);
        }
        TurnOnCoinLight(machine_, line);
    }
    if (pot_) pot_->NoteCoins(coinsdropped);
    return coinsdropped;
}

void SlotGame::HandleKey() {
    // First, because the key may end the program.
    if (pot_) pot_->TakeShare();
    HandleAltQ();
    HandleArrowKeys();
}

void SlotGame::HandleArrowKeys() {
    if ((Mevent.key != kKeyUp && Mevent.key != kKeyDown) || IsCashOutPushed()) return;
    const View wanted = Mevent.key == kKeyUp ? View::Top : View::Tray;
    if (CurrentView() == View::Play) {
        ScrollTo(wanted);
        if (wanted == View::Top) ShowSign();
    } else if (CurrentView() != wanted) {
        HandleWindowScrolled();
    }
}

void SlotGame::HandleWindowScrolled() {
    if (CurrentView() == View::Play) return;
    ScrollTo(View::Play);
    ShowCashOutButton(machine_.looseCashOutButton);
}

}  // namespace tarrowyn::slots
