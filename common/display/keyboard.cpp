#include "common/display/keyboard.h"

#include <array>
#include <cstdint>
#include <initializer_list>

#include "common/display/input_queue.h"
#include "platform/keyboard.h"

namespace tarrowyn {
namespace {

constexpr int kCtrlBreakScanCode = 0;

// The codes of the keys that have no character, by scan code. 0 is no key.
constexpr std::array<std::uint8_t, 256> CHAREQ = [] {
    std::array<std::uint8_t, 256> table{};
    const auto put = [&](int scanCode, std::initializer_list<int> codes) {
        for (const int code : codes) table[scanCode++] = static_cast<std::uint8_t>(code);
    };
    const auto putRange = [&](int scanCode, int firstCode, int count) {
        for (int i = 0; i < count; ++i) put(scanCode + i, {firstCode + i});
    };
    put(kCtrlBreakScanCode, {kKeyEsc});
    // Alt with the three rows of letters, and with the row of digits
    put(0x10, {kKeyAltQ, 'W', 'E', 'R', 'T', 'Y', 'U', 'I', 'O', 'P'});
    put(0x1E, {'A', 'S', 'D', 'F', 'G', 'H', 'J', 'K', 'L'});
    put(0x2C, {'Z', 'X', 'C', 'V', 'B', 'N', kKeyAltM});
    putRange(0x78, 0xC1, 9);
    put(0x81, {'0', '-', '='});
    // F1 to F10: alone, with Shift, with Ctrl and with Alt
    putRange(0x3B, 0x80, 10);
    putRange(0x54, 0x90, 10);
    putRange(0x5E, 0xA0, 10);
    putRange(0x68, 0xB0, 10);
    // F11 and F12: alone and with Shift
    put(0x85, {0x05, 0x07, 0x0A, 0x06});
    // The cursor pad row by row, then Insert and Delete
    put(0x47, {0x10, kKeyUp, 0x11});
    put(0x4B, {kKeyLeft, 0, kKeyRight});
    put(0x4F, {0x12, kKeyDown, 0x13, 0x0B, 0x0E});
    // Ctrl with Left, Right, End, PgDn and Home, and with PgUp
    put(0x73, {0x1D, 0x1E, 0x16, 0x17, 0x14});
    put(0x84, {0x15});
    // Further keys of the enhanced keyboard
    put(0x8D, {0x0C, 0x0C});
    put(0x98, {0x8B, 0x8C});
    put(0x9D, {0x0E, 0x0E, 0x0B, 0x0B, 0, 0x9B, 0x9C, 0, 0, 0x14});
    put(0xAC, {0xAB, 0xAC});
    return table;
}();

bool ctrlBreakIgnored = false;

int KeyCode(const platform::KeyStroke& stroke) {
    if (stroke.character != 0) return stroke.character;
    if (stroke.scanCode == kCtrlBreakScanCode && ctrlBreakIgnored) return 0;
    return CHAREQ[stroke.scanCode];
}

}  // namespace

void IgnoreCtrlBreak() {
    ctrlBreakIgnored = true;
}

void HandleKeyboard() {
    if (const std::optional<MouseEvents> key = TakeKey()) QueueEvent(*key);
}

std::optional<MouseEvents> TakeKey() {
    const std::optional<platform::KeyStroke> stroke = platform::ReadKey();
    if (!stroke) return std::nullopt;
    const int key = KeyCode(*stroke);
    if (key == 0) return std::nullopt;
    return MouseEvents{.act = EventType::Key, .key = key, .shiftState = stroke->shiftState};
}

}  // namespace tarrowyn
