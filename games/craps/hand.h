// The chips in a person's hand, on their way from the rack to the felt or back.
#pragma once

namespace tarrowyn::craps {

void CRPickUpChip(int who, int stack);
// Moves the money from the bank to the region. Chips that the bank cannot cover are dropped.
void CRBetChipsHeld(int who, int region);
void CRReleaseChipsHeld(int who);

// Empties the hand and remembers it as the last hand, which RefreshChipsHeld brings back.
void CRClearChipsHeld();
void RefreshChipsHeld(int who);

}  // namespace tarrowyn::craps
