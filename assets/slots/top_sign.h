// The sign on top of a cabinet: the machine's name, the jackpot light and the pot's windows.
#pragma once

#include "assets/slots/theme.h"

namespace tarrowyn::assets {

void DrawTopSign(Canvas& cabinet, const Theme& theme);

}  // namespace tarrowyn::assets
