// What the waits need of the mouse, the keyboard and the other devices. For the platform only.
#pragma once

#include "platform/host.h"

namespace tarrowyn::platform {

void Receive(const host::PointerMoved& move);
void Receive(const host::ButtonChanged& change);
void Receive(const KeyStroke& stroke);

// Reports the move that a new mouse handler is owed; false when none is.
bool GreetMouseHandler();
// Whether a key has come to the front of the buffer since the last call, and is still there.
bool TakeKeyNews();
// Drops the pointer, buttons and keys of a window that has gone.
void ForgetMouse();
void ForgetKeys();

// A device that has no events of the host's is polled after every sleep; nullptr ends that.
enum class Device { SerialPort, IpxDriver };
void SetDevicePoll(Device device, void (*poll)());

// Whether anything was drawn since PresentScreen.
bool ScreenChanged();
void PresentScreen();

}  // namespace tarrowyn::platform
