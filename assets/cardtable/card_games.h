// The tables, buttons, options pictures and help texts of blackjack and baccarat.
#pragma once

#include "assets/output.h"

namespace tarrowyn::assets {

void MakeBlackjack(Output& output);
void MakeBaccarat(Output& output);

}  // namespace tarrowyn::assets
