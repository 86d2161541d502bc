// The seven-segment sign on which the top view shows the progressive pot.
#pragma once

#include "common/framework/money.h"

namespace tarrowyn::slots {

// Draws a pot in both windows. One too long for the eight cells shows as all nines.
void DrawProgressives(Money displayValue);

}  // namespace tarrowyn::slots
