#include "common/link/escape.h"

#include "common/display/keyboard.h"
#include "common/framework/events.h"
#include "platform/clock.h"

namespace tarrowyn::link {

bool EscPressed() {
    if (platform::Closing()) return true;
    for (std::optional<MouseEvents> key = TakeKey(); key; key = TakeKey()) {
        Mevent = *key;
        if (Mevent.key == kKeyEsc) return true;
        HandleAltQ();
    }
    return false;
}

}  // namespace tarrowyn::link
