/*
 * Follows the mouse, chooses the pointer's image and queues its events. Once SetMouseInterrupt has
 * installed the handler, each call moves the shared position, redraws and queues at most one
 * event. A hidden pointer still moves and still queues events; only its drawing is skipped.
 */
#include "common/display/mouse.h"

#include <algorithm>

#include "common/display/cursor_images.h"
#include "common/display/input_queue.h"
#include "common/display/phase.h"
#include "common/display/screen.h"
#include "platform/mouse.h"
#include "platform/run_state.h"
#include "platform/video.h"

namespace tarrowyn {
namespace {

// Where the pointer may be, and where its picture may show.
struct Bounds {
    // The last position allowed, itself included, whereas the right and bottom edges of `clip` lie
    // one past the last pixel.
    Point farthest;
    RECT clip;
};

constexpr Bounds kTableBounds{{639, 479}, {0, 0, 640, 480}};
constexpr Bounds kDialogBounds{{318, 198}, {0, 0, 319, 200}};

struct MousePut {
    Point position;
    bool hidden = false;
    int chips = 0;
};

MousePut mouse;
const platform::RunState atStart(mouse);

bool OnDialog() {
    return platform::CurrentVideoMode() == platform::VideoMode::Dialog;
}

const Bounds& CurrentBounds() {
    return OnDialog() ? kDialogBounds : kTableBounds;
}

const CursorImage& CurrentCursor() {
    if (OnDialog()) return DialogCursor();
    const bool overConsole = mouse.position.y >= kConsoleTop;
    // The hand with its chips appears only above the console, and not in these two modes.
    if (overConsole || gMode == Mode::Dialog || gMode == Mode::HandsOff) return ArrowCursor();
    return HandCursor(mouse.chips);
}

void DrawTheMouse() {
    if (mouse.hidden) return;
    const CursorImage& image = CurrentCursor();
    platform::ShowPointer({mouse.position, image.size, image.pixels, CurrentBounds().clip});
}

// A press or release that comes with a move counts as the press or release.
EventType EventOf(unsigned conditions) {
    // The order is the priority: if a left and a right press arrive together, only the left one is
    // queued.
    for (const EventType type : {EventType::LeftPress, EventType::LeftRelease,
                                 EventType::RightPress, EventType::RightRelease, EventType::Move}) {
        if ((conditions & static_cast<unsigned>(type)) != 0) return type;
    }
    return EventType::None;
}

void MOUSE_INTERRUPT(unsigned conditions, unsigned buttons) {
    const Point counts = platform::ReadMotionCounters(mouse.position);
    const Point farthest = CurrentBounds().farthest;
    // Vertical counts are halved, rounding down: 5 moves the pointer by 2 and -5 by -3.
    mouse.position = {std::clamp(mouse.position.x + counts.x, 0, farthest.x),
                      std::clamp(mouse.position.y + (counts.y >> 1), 0, farthest.y)};
    DrawTheMouse();
    if (const EventType type = EventOf(conditions); type != EventType::None) {
        QueueEvent({.act = type, .position = mouse.position, .buttons = buttons});
    }
}

}  // namespace

void SetMouseInterrupt() {
    if (OnDialog()) mouse.position = {};
    platform::SetMouseHandler(MOUSE_INTERRUPT);
}

void ResetMouseInterrupt() {
    platform::SetMouseHandler(nullptr);
}

void SetChipsInCursor(int chips) {
    // The count is stored even while the pointer is hidden, and shows when it next appears as a
    // hand.
    mouse.chips = chips;
    DrawTheMouse();
}

void HideCursor() {
    mouse.hidden = true;
    platform::HidePointer();
}

void ShowCursor() {
    mouse.hidden = false;
    DrawTheMouse();
}

// The old state is read before hiding, so scopes can nest: an inner one finds the pointer hidden
// and leaves it so, and the outermost shows it again.
HiddenCursor::HiddenCursor() : wasHidden_(mouse.hidden) {
    HideCursor();
}

HiddenCursor::~HiddenCursor() {
    if (!wasHidden_) ShowCursor();
}

}  // namespace tarrowyn
