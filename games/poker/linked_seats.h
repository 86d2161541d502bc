// What the stations of a linked game tell each other. A seat whose station cannot be heard any
// more is left as it was, for the computer to play. So is one whose station tells of an ante, a
// bet or a hand that the seat cannot have made from what this station knows of it: that breaks
// the link.
#pragma once

#include "games/poker/variants.h"

namespace tarrowyn::poker {

// After a person's betting turn. After the ante or the discards the record alone is shared.
void ShareTurn(int who);

// Pays the ante in, if the seat has made one.
void AwaitAnte(int who);
// These are false unless the seat is played at another station and has been heard from.
bool AwaitTurn(int who);
// The five cards that the seat has after its discards, drawn with its hole cards down.
bool AwaitHand(const Variant& variant, int who);

}  // namespace tarrowyn::poker
