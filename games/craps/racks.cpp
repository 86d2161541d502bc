#include "games/craps/racks.h"

#include "common/display/input_queue.h"
#include "common/display/memory_picture.h"
#include "common/display/random.h"
#include "common/display/table_sprites.h"
#include "common/framework/chips.h"
#include "common/framework/messages.h"
#include "common/framework/rack.h"
#include "common/framework/seats.h"
#include "common/framework/table_layout.h"
#include "games/craps/layout.h"

namespace tarrowyn::craps {
namespace {

// A stack that the bank cannot fill gets no more chips than this.
constexpr int kMostInShortStack = 13;
// A stack is picked from by a point this far from the pointer.
constexpr Point kReach{6, 0};

// Looks are drawn for more positions than a stack ever shows. Every chance after start-up, the
// dice too, follows from how many draws these take.
constexpr int kStyledPositions = 50;
static_assert(kStyledPositions >= kFullStack);

// The image of each chip, by seat, stack and position.
std::array<std::array<std::array<int, kStyledPositions>, kRackStacks>, kSeats> playerChipStyles;

Point RackChipSpot(int who, int stack, int position) {
    const RECT area = StackArea(who, stack);
    const int offset = position * kChipThickness;
    return {StacksLeftwards(who) ? area.right - kRackChipSize.width - offset : area.left + offset,
            area.top};
}

}  // namespace

void CreateRandomStacks() {
    for (int who = 0; who < kSeats; ++who) {
        for (int position = 0; position < kStyledPositions; ++position) {
            for (int stack = 0; stack < kRackStacks; ++stack) {
                playerChipStyles[who][stack][position] =
                    RackChipImage(StacksLeftwards(who), stack, randomer(kChipLooks));
            }
        }
    }
}

void InitChipLocations() {
    for (int who = 0; who < kSeats; ++who) {
        if (!player[who].ok) continue;
        for (int stack = 0; stack < kRackStacks; ++stack) {
            PlaceStack(who, stack, StackArea(who, stack), RackChipSpot(who, stack, 0));
        }
        // The record may bring $500 chips from another table; this one has none.
        ClearStackData(who, kRackStacks);
        CRHandleChangeButton(who);
    }
}

void CRReStackChips(int who) {
    Money remaining = player[who].bank;
    for (int stack = 0; stack < kRackStacks; ++stack) {
        const int affordable = std::max(remaining / gDenomValues[stack], 0);
        const int count =
            affordable >= kFullStack ? kFullStack : std::min(affordable, kMostInShortStack);
        player[who].chips[stack].chipAmount = count;
        remaining -= count * gDenomValues[stack];
    }
}

void CRDrawStack(int who, int stack) {
    ClearRect(StackArea(who, stack));
    for (int position = 0; position < player[who].chips[stack].chipAmount; ++position) {
        DrawChip(RackChipSpot(who, stack, position), playerChipStyles[who][stack][position]);
    }
}

void CRDrawPlayerChips(int who) {
    for (int stack = 0; stack < kRackStacks; ++stack) CRDrawStack(who, stack);
}

void CRHandleChangeButton(int who) {
    CRReStackChips(who);
    ClearChipsHeld();
    CRDrawPlayerChips(who);
    DisplayBank(who);
}

int CRFindChipStack(int who) {
    for (int stack = 0; stack < kRackStacks; ++stack) {
        if (StackArea(who, stack).Contains(Mevent.position + kReach)) return stack;
    }
    return kNoStack;
}

Pile SetBetChips(int who, Money amount) {
    Pile pile{.wager = amount};
    for (const int chip : TakeChipsFromRack(who, amount, CRHandleChangeButton)) pile.AddImage(chip);
    // However short the stacks, no bet lies on the table unseen.
    if (pile.chipAmount == 0) pile.AddImage(0);
    CRDrawPlayerChips(who);
    return pile;
}

}  // namespace tarrowyn::craps
