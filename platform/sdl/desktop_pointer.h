// The desktop's own pointer. It is hidden over the window, except where the player would be left
// with none: beside the picture, and on moving the mouse while the game's is long out of sight.
#pragma once

#include <span>

#include "platform/host.h"

namespace tarrowyn::platform {

class DesktopPointer {
public:
    // After every wait, with the events that it brought.
    void Update(std::span<const host::Event> events);

private:
    bool onPicture_ = true;
    Duration gamePointerSeen_{0};
};

}  // namespace tarrowyn::platform
