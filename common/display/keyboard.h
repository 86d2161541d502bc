// Key codes, and the poll that puts keys into the input queue.
#pragma once

#include <optional>

#include "common/display/input_queue.h"

namespace tarrowyn {

// A key with a character has that as its code. Alt with most letters gives the capital.
inline constexpr int kKeyUp = 0x01;
inline constexpr int kKeyRight = 0x02;
inline constexpr int kKeyDown = 0x03;
inline constexpr int kKeyLeft = 0x04;
inline constexpr int kKeyBackspace = 0x08;
inline constexpr int kKeyEnter = 0x0D;
inline constexpr int kKeyEsc = 0x1B;
// S, and Alt-S, which gives the same code.
inline constexpr int kKeySound = 'S';
inline constexpr int kKeyAltQ = 0xBC;
inline constexpr int kKeyAltM = 0xC0;

// Ctrl-Break counts as Esc unless this has been called, as the slot machines do.
void IgnoreCtrlBreak();

// Queues the oldest waiting key, if there is one.
void HandleKeyboard();
// Takes it instead, past the queue, which keeps what the mouse has queued meanwhile.
std::optional<MouseEvents> TakeKey();

}  // namespace tarrowyn
