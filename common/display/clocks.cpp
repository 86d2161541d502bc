/*
 * Counts three clocks down by the timer tick and paces pauses and animations. Delay relies on
 * SetInterrupts having been called, as CountDown is what lowers its clock here.
 */
#include "common/display/clocks.h"

namespace tarrowyn {
namespace {

bool calibrated = false;

void CountDown() {
    for (int* clock : {&aclok, &bclok, &cclok}) {
        if (*clock > 0) --*clock;
    }
}

bool Counting() {
    return aclok > 0 || bclok > 0 || cclok > 0;
}

}  // namespace

int aclok = 0;
int bclok = 0;
int cclok = 0;

void SetInterrupts() {
    platform::SetTickHandler(CountDown, Counting);
}

void ResetInterrupts() {
    platform::SetTickHandler(nullptr);
}

void Delay(int ticks) {
    aclok = ticks;
    while (aclok > 0) platform::WaitForTick();
}

void mydelay(int ms) {
    if (calibrated && ms > 0) platform::Sleep(std::chrono::milliseconds(ms));
}

void calibrate() {
    calibrated = true;
}

void ForgetCalibration() {
    calibrated = false;
}

void Animate(int frames, platform::Duration length, const std::function<void(int)>& drawFrame) {
    const platform::Duration start = platform::Now();
    for (int frame = 0; frame < frames; ++frame) {
        drawFrame(frame);
        // Each deadline is reckoned from the start, so one slow frame does not push back the rest:
        // 4 frames over 200 ms end at 50, 100, 150 and 200.
        platform::SleepUntil(start + length * (frame + 1) / frames);
    }
}

}  // namespace tarrowyn
