// A button, on the table or on a dialog screen.
#pragma once

#include "platform/geometry.h"

namespace tarrowyn {

struct Button {
    RECT area;
    // Its image in the screen's sheet when it is up; the next image shows it pressed.
    int picture = 0;
    // Releasing it ends a decision at the table.
    bool terminate = false;
    bool present = true;
    bool active = true;
    // 1 while it is drawn pressed.
    int position = 0;

    constexpr bool IsHit(Point pointer) const {
        return present && active && area.Contains(pointer);
    }
    constexpr int Image() const { return picture + position; }
    constexpr void Enable(bool enabled) { present = active = enabled; }
};

}  // namespace tarrowyn
