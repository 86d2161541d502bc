// Each seat's four stacks of chips in the rail. They only picture the bank.
#pragma once

#include "games/craps/bet_rules.h"

namespace tarrowyn::craps {

// What four full stacks are worth. A larger bank looks no different.
inline constexpr Money kFullRack = 3144;

// Gives every chip position of every rack one of its looks.
void CreateRandomStacks();
// Gives the seated players their stacks, and draws them.
void InitChipLocations();

// Makes the stacks picture the bank, small chips first. It draws nothing.
void CRReStackChips(int who);
void CRDrawStack(int who, int stack);
void CRDrawPlayerChips(int who);
// Empties the hand, and restacks and shows the bank.
void CRHandleChangeButton(int who);

// The seat's stack under the pointer, or kNoStack.
int CRFindChipStack(int who);

// Takes chips worth `amount` from the stacks, large ones first, and gives them as a pile.
Pile SetBetChips(int who, Money amount);

}  // namespace tarrowyn::craps
