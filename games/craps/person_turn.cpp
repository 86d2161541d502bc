// Betting with the mouse: the left button picks chips up, the right one bets or takes back.

#include <algorithm>
#include <string>

#include "common/display/mouse.h"
#include "common/display/phase.h"
#include "common/display/sound.h"
#include "common/framework/chips.h"
#include "common/framework/events.h"
#include "common/framework/game_contract.h"
#include "common/framework/messages.h"
#include "common/framework/seats.h"
#include "common/framework/table_buttons.h"
#include "games/craps/felt.h"
#include "games/craps/hand.h"
#include "games/craps/options.h"
#include "games/craps/racks.h"
#include "games/craps/turns.h"

namespace tarrowyn::craps {
namespace {

constexpr std::string_view kAmountOnRegion = "%s @ $%s";

struct Turn {
    int who = 0;
    // The seat as the turn found it, for Clear Bets.
    PlayerStuff oldRecord;
    Bets oldBets;
    bool hasBetChips = false;

    int chipDepressed = kNoStack;
    // The region under the pointer when it was last looked up.
    int regionFound = kNoRegion;
};

int FindBettingRegion(Turn& turn) {
    turn.regionFound = RegionAt(Mevent.position, !ChipsHeld().empty(), passPoint);
    return turn.regionFound;
}

Money AmountInRegion(int who, int region) {
    return BetsOf(who)[region].wager;
}

void CRHandleClearBetButton(Turn& turn) {
    if (!turn.hasBetChips) return;
    turn.hasBetChips = false;
    player[turn.who] = turn.oldRecord;
    SetBets(turn.who, turn.oldBets);
    CRClearChipsHeld();
    {
        const HiddenCursor hidden;
        RepaintLayout();
        for (int who = 0; who < kSeats; ++who) {
            if (player[who].ok) CRDrawPlayerChips(who);
        }
        DisplayBank(turn.who);
        DisplayName(turn.who);
        DrawMarker();
    }
    ShowHandWager(turn.who);
}

void HandleButton(Turn& turn, int button) {
    switch (button) {
        case kDoneButton: break;
        case kClearButton: CRHandleClearBetButton(turn); break;
        case kChangeButton: CRHandleChangeButton(turn.who); break;
        default: CRReleaseChipsHeld(turn.who); OpenScreenOfButton(button, turn.who);
    }
}

// A press off every stack leaves the stack that was pressed before, whose release still picks up.
void CRHandleLeftButtonDown(Turn& turn) {
    if (PressGameButton()) return;
    if (const int stack = CRFindChipStack(turn.who); stack != kNoStack) turn.chipDepressed = stack;
}

// Gives the button that was clicked, if any.
int CRHandleLeftButtonUp(Turn& turn) {
    // At this table a pushed button stays down until now, even if the pointer has left it.
    const bool wasPushed = std::ranges::any_of(gameButtons, &Button::position);
    if (const int button = ReleaseGameButton(); button != kNoButton) {
        HandleButton(turn, button);
        return button;
    }
    if (wasPushed) StartEffect(Effect::ButtonUp, Wait::Yes);
    if (const int stack = CRFindChipStack(turn.who); stack != kNoStack) {
        if (stack == turn.chipDepressed) CRPickUpChip(turn.who, stack);
        turn.chipDepressed = kNoStack;
    } else if (const int region = FindBettingRegion(turn);
               region != kNoRegion && ChipsHeld().empty()) {
        DisplayPrompt(kAmountOnRegion,
                      {kCrapsLocs[region].name, std::to_string(AmountInRegion(turn.who, region))});
    }
    return kNoButton;
}

void CRHandleMouseMove(Turn& turn) {
    const int before = turn.regionFound;
    const int region = FindBettingRegion(turn);
    if (region != before && region != kNoRegion) DisplayPrompt(kCrapsLocs[region].name);
}

void TakeBack(int who, int region) {
    AddMoney(player[who].bank, AmountInRegion(who, region));
    SetPile(who, region, {});
    DisplayBank(who);
}

// Tells the player why, if the hand may not go on the region.
bool IsRefused(int who, int region) {
    const Hand hand{static_cast<int>(ChipsHeld().size()), AmountInHand()};
    const auto refusal = Refusal(BetsOf(who), region, hand, passPoint, {gMaximumBet, oddsBets});
    if (!refusal) return false;
    if (!refusal->empty()) DisplayPrompt(*refusal);
    if (*refusal == kMaximumExceeded) Speak(Phrase::BetExceeded, Wait::Yes);
    return true;
}

void PlaceHand(Turn& turn, int region) {
    turn.regionFound = kNoRegion;
    if (ChipsHeld().empty()) return IndicateWrong();
    CRBetChipsHeld(turn.who, region);
    turn.hasBetChips = true;
}

void CRHandleRightButtonUp(Turn& turn) {
    const HiddenCursor hidden;
    const int aimedAt = turn.regionFound;
    const int region = FindBettingRegion(turn);
    if (region != kNoRegion && ChipsHeld().empty()) {
        if (!MayTakeBack(region, passPoint)) return IndicateWrong();
        if (AmountInRegion(turn.who, region) != 0) return TakeBack(turn.who, region);
    }
    if (region == kNoRegion || IsRefused(turn.who, region)) {
        IndicateWrong();
    } else if (region == aimedAt) {
        return PlaceHand(turn, region);
    }
    // Aimed elsewhere or refused, the hand has to be aimed afresh.
    turn.regionFound = kNoRegion;
    CRReleaseChipsHeld(turn.who);
}

void HandleSPACEBAR(int who) {
    if (Mevent.key != ' ') return;
    RefreshChipsHeld(who);
    ShowHandWager(who);
}

}  // namespace

void CRDoWager(int who) {
    Turn turn{.who = who, .oldRecord = player[who], .oldBets = BetsOf(who)};
    gMode = Mode::Betting;
    FlushMouse();
    int button = kNoButton;
    while (button != kDoneButton) {
        switch (NextEvent()) {
            case EventType::Move: CRHandleMouseMove(turn); break;
            case EventType::LeftPress: CRHandleLeftButtonDown(turn); break;
            case EventType::LeftRelease: button = CRHandleLeftButtonUp(turn); break;
            case EventType::RightPress: FindBettingRegion(turn); break;
            case EventType::RightRelease: CRHandleRightButtonUp(turn); break;
            case EventType::Key: HandleSPACEBAR(who); break;
            case EventType::None: break;
        }
    }
    gMode = Mode::HandsOff;
}

}  // namespace tarrowyn::craps
