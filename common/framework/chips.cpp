/*
 * Carries chips from a bank stack to the hand and on to a bet stack. PickUpChip changes only the
 * picture; the money moves in BetChipsHeld, through BetChip. `chipsbet` remembers the bet by
 * denomination, and HandleClearBetButton pays it back from there. For a bank stack, the stack
 * number is also the denomination index.
 */
#include "common/framework/chips.h"

#include <algorithm>

#include "common/display/input_queue.h"
#include "common/display/memory_picture.h"
#include "common/display/mouse.h"
#include "common/display/sound.h"
#include "common/display/table_sprites.h"
#include "common/framework/game_contract.h"
#include "common/framework/messages.h"
#include "common/framework/seats.h"
#include "platform/run_state.h"

namespace tarrowyn {
namespace {

// A stack answers a little to the left of where it is drawn, to suit the slant of the hand.
constexpr Point kStackHitShift{-6, 0};

std::vector<int> gDenomOfChipsHeld;

void ReturnToBankStack(PlayerStuff& seat, int denomination, int chips) {
    int& shown = seat.chips[denomination].chipAmount;
    // A stack shows at most kMaxChipImages chips. This is only the picture, so the cut costs no
    // money.
    shown = std::min(shown + chips, kMaxChipImages);
}

void BetChip(PlayerStuff& seat, CHIP& stack, int denomination) {
    const Money value = gDenomValues[denomination];
    // The caller must have checked that the bank covers the chip. The seat's wager, the stack's
    // wager and `gWagerAmount` all grow by the same value.
    seat.bank -= value;
    AddMoney(seat.wager, value);
    AddMoney(stack.wager, value);
    AddMoney(gWagerAmount, value);
    stack.AddImage(denomination);
    ++seat.chipsbet[denomination];
}

void DrawStacks(int who, int first, int count) {
    if (!player[who].ok) return;
    for (int stack = first; stack < first + count; ++stack) DrawStackOfChips(who, stack);
}

}  // namespace

Money gWagerAmount = 0;
const platform::RunState atStart(gDenomOfChipsHeld, gWagerAmount);

const std::vector<int>& ChipsHeld() {
    return gDenomOfChipsHeld;
}

void HoldChip(int denomination) {
    gDenomOfChipsHeld.push_back(denomination);
    SetChipsInCursor(static_cast<int>(gDenomOfChipsHeld.size()));
}

void ClearChipsHeld() {
    gDenomOfChipsHeld.clear();
    SetChipsInCursor(0);
}

Money AmountInHand() {
    Money amount = 0;
    for (const int denomination : gDenomOfChipsHeld) amount += gDenomValues[denomination];
    return amount;
}

void PlaceStack(int who, int stack, RECT chipLoc, Point bottomChip) {
    CHIP& pile = player[who].chips[stack];
    pile = {.chipLoc = chipLoc, .x = bottomChip.x, .y = bottomChip.y};
    if (stack < kDenominations) std::fill_n(pile.denom.begin(), kMaxChipImages, stack);
}

void ReStackChips(int who) {
    // A bank below zero shows no chips. Were the values 1 and 5 and the limit 20 chips, a bank of
    // 47 would give 20 ones and 27 / 5 = 5 fives, with 2 left unpictured.
    Money left = std::max(player[who].bank, 0);
    for (int denomination = 0; denomination < kDenominations; ++denomination) {
        const Money value = gDenomValues[denomination];
        const int chips = std::min(left / value, kMaxChipImages);
        player[who].chips[denomination].chipAmount = chips;
        left -= chips * value;
    }
}

void ClearStackData(int who, int stack) {
    CHIP& pile = player[who].chips[stack];
    pile.chipAmount = 0;
    pile.wager = 0;
    // This suits bet stacks: a bank stack would lose the denominations that PlaceStack gave it,
    // and ReStackChips sets just the counts.
    pile.denom = {};
}

int FindChipStack(int who) {
    for (int stack = 0; stack < kDenominations; ++stack) {
        // An area whose left edge is at 100 answers from 94. Where two overlap, the lower stack
        // number wins.
        const RECT area = player[who].chips[stack].chipLoc.MovedBy(kStackHitShift);
        if (area.Contains(Mevent.position)) return stack;
    }
    return kNoStack;
}

void PickUpChip(int who, int stack) {
    CHIP& pile = player[who].chips[stack];
    if (pile.chipAmount == 0 || gDenomOfChipsHeld.size() >= kMaxChipsHeld) return;
    HoldChip(stack);
    --pile.chipAmount;
    DrawStackOfChips(who, stack);
    StartEffect(Effect::PickUpChip, Wait::Yes);
    ShowHandWager(who);
}

void BetChipsHeld(int who, int stack) {
    if (gDenomOfChipsHeld.empty()) return;
    PlayerStuff& seat = player[who];
    std::vector<int> scatterDenoms;
    for (const int denomination : gDenomOfChipsHeld) {
        // Tested chip by chip against the shrinking bank: with 30 in the bank, a hand of 25, 25
        // and 5 bets the first and the last. A chip passed over still leaves the hand below.
        if (gDenomValues[denomination] > seat.bank) continue;
        BetChip(seat, seat.chips[stack], denomination);
        scatterDenoms.push_back(denomination);
    }
    ClearChipsHeld();
    DrawPlayerChips(who);
    if (gameModule.ScatterChips != nullptr) {
        // The game gets only the chips that were bet, and its call stands in for DrawBetChips.
        gameModule.ScatterChips(scatterDenoms);
    } else {
        DrawBetChips(who);
    }
    DisplayBank(who);
}

void ReleaseChipsHeld(int who) {
    if (gDenomOfChipsHeld.empty()) return;
    for (const int denomination : gDenomOfChipsHeld) {
        ReturnToBankStack(player[who], denomination, 1);
    }
    ClearChipsHeld();
    DrawPlayerChips(who);
    ShowHandWager(who);
}

void HandleClearBetButton(int who) {
    PlayerStuff& seat = player[who];
    if (seat.wager <= 0) return;
    for (int denomination = 0; denomination < kDenominations; ++denomination) {
        const int chips = seat.chipsbet[denomination];
        ReturnToBankStack(seat, denomination, chips);
        // The refund is counted from `chipsbet`, so it must come before the counts are cleared,
        // and they must agree with the wager.
        AddMoney(seat.bank, std::int64_t{chips} * gDenomValues[denomination]);
    }
    seat.chipsbet = {};
    for (int i = 0; i < seat.nrBettingAreas; ++i) ClearStackData(who, kFirstBetStack + i);
    seat.wager = 0;
    gWagerAmount = 0;

    ClearChipsHeld();
    DrawPlayerChips(who);
    DrawBetChips(who);
    DisplayBank(who);
    ShowHandWager(who);
}

void HandleChangeButton(int who) {
    // The bank still includes the money of the chips in hand, so restacking pictures them too and
    // the hand has to be emptied.
    ReStackChips(who);
    ClearChipsHeld();
    DrawPlayerChips(who);
}

void PlayChipsDown(int chips) {
    if (chips > 0) StartEffect(DropChipsEffect(chips), Wait::Yes);
}

// The stack is put together off screen, so that no chip can reach beyond the area that it repaints.
void DrawStackOfChips(int who, int stack) {
    const CHIP& pile = player[who].chips[stack];
    const Point place = pile.chipLoc.TopLeft();
    const Point work{place.x, kFirstWorkRow};
    BitBlt(work, BlitSource::Picture, RectAt(place, kChipStackSize));
    // Drawn from the bottom up, so that later chips lie over earlier ones. `pile.x` needs no
    // shift, because the work area has the same left edge as the stack.
    for (int i = 0; i < pile.chipAmount; ++i) {
        DrawChip({pile.x, work.y + kBottomChipRow - i * kChipThickness}, pile.denom[i]);
    }
    BitBlt(place, BlitSource::Screen, RectAt(work, kChipStackSize));
}

void DrawPlayerChips(int who) {
    DrawStacks(who, 0, kDenominations);
}

void DrawBetChips(int who) {
    DrawStacks(who, kFirstBetStack, player[who].nrBettingAreas);
}

void ShowHandWager(int who) {
    DisplayPrompt("Hand $%s Wager $%s",
                  {std::to_string(AmountInHand()), std::to_string(player[who].wager)});
}

}  // namespace tarrowyn
