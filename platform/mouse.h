// The mouse driver.
#pragma once

#include "platform/geometry.h"

namespace tarrowyn::platform {

enum MouseCondition : unsigned {
    kMoved = 1,
    kLeftPressed = 2,
    kLeftReleased = 4,
    kRightPressed = 8,
    kRightReleased = 16,
};

enum MouseButtonBit : unsigned { kLeftButton = 1, kRightButton = 2 };

// Called from a wait, with the MouseConditions that came about and the MouseButtonBits now down.
using MouseHandler = void (*)(unsigned conditions, unsigned buttons);

// nullptr removes the handler. A new handler hears of one move at the next wait, if the desktop's
// pointer is known, so that a game which has just reset its pointer finds it again.
void SetMouseHandler(MouseHandler handler);

// The motion counts that bring a game's `pointer` under the desktop's pointer: one count a column,
// two counts a row.
Point ReadMotionCounters(Point pointer);

}  // namespace tarrowyn::platform
