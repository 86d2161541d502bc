// The keyboard buffer of a PC.
#pragma once

#include <cstdint>
#include <optional>

namespace tarrowyn::platform {

enum ShiftBit : std::uint8_t { kRightShift = 1, kLeftShift = 2, kCtrl = 4, kAlt = 8 };

struct KeyStroke {
    std::uint8_t character = 0;  // 0 for an extended key, which its scan code tells
    std::uint8_t scanCode = 0;
    std::uint8_t shiftState = 0;  // ShiftBits
};

// Takes the oldest key, without waiting. Once the program is Closing() that is always Alt-Q.
std::optional<KeyStroke> ReadKey();

}  // namespace tarrowyn::platform
