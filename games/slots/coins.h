// Coins on their way into the slot and out through the tray. They only picture the money.
#pragma once

#include "common/framework/money.h"

namespace tarrowyn::slots {

void DropCoinInSlot();
// The shower, while the tray is in view.
void DropPayoffCoins(Money coins2drop);

}  // namespace tarrowyn::slots
