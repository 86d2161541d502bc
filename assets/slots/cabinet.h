// A slot machine's tall picture, from the jackpot light down to the floor.
#pragma once

#include "assets/slots/theme.h"

namespace tarrowyn::assets {

Canvas DrawCabinet(const Theme& theme);

}  // namespace tarrowyn::assets
