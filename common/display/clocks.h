// Countdown clocks and pauses.
#pragma once

#include <functional>

#include "platform/clock.h"

namespace tarrowyn {

// Each goes down by one at every timer tick, 18.2 times a second, and stops at 0.
extern int aclok;  // Delay's own
extern int bclok;
extern int cclok;

// Start and stop the countdown.
void SetInterrupts();
void ResetInterrupts();

void Delay(int ticks);

// The pause with which a linked game paces itself. It takes no time until a link has called
// calibrate(), nor after the link has ended with ForgetCalibration(), so a game played alone is
// never held up by it.
void mydelay(int ms);
void calibrate();
void ForgetCalibration();

// Calls `drawFrame` with 0 to `frames` - 1, at even steps over `length`, and leaves the last frame
// its turn on the screen. The pace is the clock's, however long the drawing takes.
void Animate(int frames, platform::Duration length, const std::function<void(int)>& drawFrame);

}  // namespace tarrowyn
