// Chips: the bank stacks, the chips in a person's hand, and bets. Money leaves the bank only when
// chips are bet; until then they are a picture.
#pragma once

#include <vector>

#include "common/framework/player_record.h"

namespace tarrowyn {

inline constexpr int kMaxChipsHeld = 10;
inline constexpr int kNoStack = -1;

// The money bet since the current decision began.
extern Money gWagerAmount;

// The hand: a denomination index for each chip, in the order picked. The pointer shows how many.
const std::vector<int>& ChipsHeld();
void HoldChip(int denomination);
void ClearChipsHeld();
Money AmountInHand();

// Gives a stack its place and empties it. A bank stack takes its own denomination.
void PlaceStack(int who, int stack, RECT chipLoc, Point bottomChip);
// These two draw nothing. The first makes the bank stacks picture the bank, small chips first.
void ReStackChips(int who);
void ClearStackData(int who, int stack);

// The seat's bank stack under the pointer, or kNoStack.
int FindChipStack(int who);
void PickUpChip(int who, int stack);
void BetChipsHeld(int who, int stack);
// Puts the hand back on the bank stacks.
void ReleaseChipsHeld(int who);
// Takes the round's whole bet back.
void HandleClearBetButton(int who);
// Empties the hand, restacks the bank and draws it.
void HandleChangeButton(int who);

// The sound of so many chips put down, waited for; none for none.
void PlayChipsDown(int chips);

void DrawStackOfChips(int who, int stack);
// The bank stacks and the bet stacks, of a seat that is `ok`.
void DrawPlayerChips(int who);
void DrawBetChips(int who);
// The prompt "Hand $... Wager $...".
void ShowHandWager(int who);

}  // namespace tarrowyn
