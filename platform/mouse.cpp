/*
 * Keeps the last known desktop pointer and the buttons that are down, and passes each change on to
 * the program's handler. The handler can then call ReadMotionCounters to learn how far its own
 * pointer is from the desktop's.
 */
#include "platform/mouse.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/devices.h"
#include "platform/run_state.h"
#include "platform/video.h"

namespace tarrowyn::platform {
namespace {

constexpr int kCountsPerRow = 2;

MouseHandler mouseHandler = nullptr;
bool handlerIsNew = false;
std::optional<host::PointerMoved> desktopPointer;
unsigned buttonsDown = 0;
const RunState atStart(mouseHandler, handlerIsNew, desktopPointer, buttonsDown);

void Report(unsigned conditions) {
    if (mouseHandler != nullptr) mouseHandler(conditions, buttonsDown);
}

// The screen pixel under the middle of a pixel of the picture.
int ToScreen(int position, int pictureLength, int screenLength) {
    // Doubling both sides puts the half pixel in whole numbers: on a picture 640 wide over a
    // screen of 320, position 639 gives 1279 * 320 / 1280 = 319. The clamp holds a pointer that is
    // outside the picture at the edge.
    return std::clamp((2 * position + 1) * screenLength / (2 * pictureLength), 0, screenLength - 1);
}

}  // namespace

void SetMouseHandler(MouseHandler handler) {
    mouseHandler = handler;
    handlerIsNew = handler != nullptr;
}

Point ReadMotionCounters(Point pointer) {
    if (!desktopPointer) return {};
    const auto [position, picture] = *desktopPointer;
    const Size screen = ScreenSize();
    return {ToScreen(position.x, picture.width, screen.width) - pointer.x,
            (ToScreen(position.y, picture.height, screen.height) - pointer.y) * kCountsPerRow};
}

void Receive(const host::PointerMoved& move) {
    desktopPointer = move;
    Report(kMoved);
}

void Receive(const host::ButtonChanged& change) {
    // A change to the state already held is dropped, so the toggle below cannot go the wrong way.
    if (change.down == ((buttonsDown & change.button) != 0)) return;
    buttonsDown ^= change.button;
    if (change.button == kLeftButton) {
        Report(change.down ? kLeftPressed : kLeftReleased);
    } else {
        Report(change.down ? kRightPressed : kRightReleased);
    }
}

bool GreetMouseHandler() {
    // The flag is cleared even if no pointer is known yet; the first real move then reaches the
    // handler through Receive.
    if (!std::exchange(handlerIsNew, false) || !desktopPointer) return false;
    Report(kMoved);
    return true;
}

void ForgetMouse() {
    desktopPointer.reset();
    buttonsDown = 0;
}

}  // namespace tarrowyn::platform
