// The character and scan code that a PC's keyboard gives for each key.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/keyboard.h"

namespace tarrowyn::platform {

// `key` is one printable character, as typed, or one of Enter, Esc, Backspace, Tab, Up, Down, Left,
// Right, Home, End, PgUp, PgDn, Ins, Del, F1 to F12, PadEnter, PadMinus and Break. Nothing when
// there is no such key, or it gives no code with these ShiftBits.
std::optional<KeyStroke> StrokeOf(std::string_view key, std::uint8_t shiftState);

}  // namespace tarrowyn::platform
