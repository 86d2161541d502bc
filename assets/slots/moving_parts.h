// The sprites that all the slot machines share.
#pragma once

#include "assets/slots/pen.h"

namespace tarrowyn::assets {

// With the wall behind it. Frame 0 is the arm at rest.
Canvas DrawArm(int frame);
Canvas DrawCoin(bool tilted);
Canvas DrawMeter();
// A button of coloured plastic.
Canvas DrawLampButton(Size size, std::string_view label, Tones tones, bool pressed);
Canvas DrawCashOutButton(bool lit, bool pressed);

}  // namespace tarrowyn::assets
