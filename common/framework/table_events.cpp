#include "common/framework/table_events.h"

#include "common/display/phase.h"
#include "common/framework/chips.h"
#include "common/framework/events.h"
#include "common/framework/game_contract.h"
#include "common/framework/table_buttons.h"

namespace tarrowyn {
namespace {

// Poker has a Change button in each of its two rows of betting buttons, and no Clear.
constexpr int kPokerChangeButton = 5;
constexpr int kPokerSecondChangeButton = 7;

// The bank stack on which the left button went down.
int chipDepressed = kNoStack;

bool IsBetting() {
    return gMode == Mode::Betting;
}

const BETREGION* FindBettingRegion(int who) {
    for (const BETREGION& region : gameModule.BettingRegion) {
        const bool open = region.owner == who || region.owner == kAnySeat;
        if (open && region.area.Contains(Mevent.position)) return &region;
    }
    return nullptr;
}

void RunCommonButton(int button, int who) {
    if (button <= kHelpButton) {
        if (IsBetting()) ReleaseChipsHeld(who);
        OpenScreenOfButton(button, who);
    } else if (IsPoker(gGame)) {
        if (button == kPokerChangeButton || button == kPokerSecondChangeButton)
            HandleChangeButton(who);
    } else if (button == kClearButton) {
        HandleClearBetButton(who);
    } else if (button == kChangeButton) {
        HandleChangeButton(who);
    }
}

void HandleMouseMove(int who) {
    TrackGameButton();
    if (IsBetting() && FindChipStack(who) != chipDepressed) chipDepressed = kNoStack;
}

void HandleLeftButtonDown(int who) {
    if (!PressGameButton() && IsBetting()) chipDepressed = FindChipStack(who);
}

int HandleLeftButtonUp(int who) {
    const int button = ReleaseGameButton();
    if (button != kNoButton) {
        RunCommonButton(button, who);
    } else if (IsBetting()) {
        const int stack = FindChipStack(who);
        if (stack != kNoStack && stack == chipDepressed) PickUpChip(who, stack);
        chipDepressed = kNoStack;
    } else if (gMode == Mode::PickingCards && gameModule.FindCardRegion != nullptr) {
        const int card = gameModule.FindCardRegion(who);
        if (card >= 0) gameModule.HighlightCardSelected(card, who);
    }
    return button;
}

void HandleRightButtonUp(int who) {
    if (!IsBetting()) return;
    const int chips = static_cast<int>(ChipsHeld().size());
    if (const BETREGION* region = FindBettingRegion(who)) {
        BetChipsHeld(who, region->stackID);
        ShowHandWager(who);
    } else {
        ReleaseChipsHeld(who);
    }
    PlayChipsDown(chips);
}

}  // namespace

void BeginDecision() {
    ForgetGameButton();
    chipDepressed = kNoStack;
    gWagerAmount = 0;
}

int AwaitButton(int who) {
    int button = kNoButton;
    while (button == kNoButton) {
        switch (NextEvent()) {
            case EventType::Move: HandleMouseMove(who); break;
            case EventType::LeftPress: HandleLeftButtonDown(who); break;
            case EventType::LeftRelease: button = HandleLeftButtonUp(who); break;
            case EventType::RightRelease: HandleRightButtonUp(who); break;
            default: break;
        }
    }
    return button;
}

int DoDecide(int who) {
    BeginDecision();
    for (;;) {
        const int button = AwaitButton(who);
        if (gameButtons[button].terminate) return button;
    }
}

}  // namespace tarrowyn
