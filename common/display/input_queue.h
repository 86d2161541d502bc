// The one queue through which the mouse and the keyboard reach the program.
#pragma once

#include "platform/geometry.h"

namespace tarrowyn {

enum class EventType {
    None = 0,
    Move = 1,
    LeftPress = 2,
    LeftRelease = 4,
    RightPress = 8,
    RightRelease = 16,
    Key = 32,
};

struct MouseEvents {
    EventType act = EventType::None;
    // Of a mouse event:
    Point position;
    unsigned buttons = 0;
    // Of a key: its character or a code of keyboard.h, and the shift keys that were down.
    int key = 0;
    unsigned shiftState = 0;
};

// The event that was taken last.
extern MouseEvents Mevent;

// A move replaces a move just before it, and a full queue drops the event.
void QueueEvent(const MouseEvents& event);
// Takes the oldest event into `Mevent`, without waiting.
EventType GetMouseEvent();
void FlushMouse();

}  // namespace tarrowyn
