#include "common/link/escape.h"

#include "common/display/keyboard.h"
#include "common/framework/events.h"
#include "platform/clock.h"

namespace tarrowyn::link {

bool EscPressed() {
    if (platform::Closing()) return true;
    HandleKeyboard();
    for (EventType type = GetMouseEvent(); type != EventType::None; type = GetMouseEvent()) {
        if (type != EventType::Key) continue;
        if (Mevent.key == kKeyEsc) return true;
        HandleAltQ();
    }
    return false;
}

}  // namespace tarrowyn::link
