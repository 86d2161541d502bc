// Time, and the waits in which everything else happens: while the program waits, the screen is
// shown and the tick and mouse handlers are called. They run at no other time, so nothing races.
#pragma once

#include <chrono>
#include <cstdint>

namespace tarrowyn::platform {

using Duration = std::chrono::microseconds;

// The timer ticks 18.2 times a second.
inline constexpr Duration kTick{54925};
// The pace of a smooth animation.
inline constexpr Duration kFrame{16667};

// Time since the program started.
Duration Now();
std::uint32_t TicksSinceMidnight();

// `handler` is called once for every tick; nullptr removes it. `counting`, when given, tells
// whether a tick would change anything; while it says not, a program waiting for input sleeps on.
using TickHandler = void (*)();
void SetTickHandler(TickHandler handler, bool (*counting)() = nullptr);

// These three take no time once the program is Closing(), but the ticks that they would have lasted
// are still delivered, so that a wait on a countdown ends.
void Sleep(Duration length);
void SleepUntil(Duration time);
void WaitForTick();

// The wait of a program that has handled all its input. Returns after a mouse report, when a key is
// waiting, or at the next tick that counts.
void WaitForInput();

// True from the moment the window's close button or a signal has asked the program to end.
bool Closing();

}  // namespace tarrowyn::platform
