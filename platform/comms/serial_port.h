// The serial port, and the Hayes modem that is plugged into it, whichever port is opened.
//
// The modem resets (ATZ), dials (ATD, whatever the number) and answers (ATS0=1) on the line of
// line_address.h, and passes over other commands. It does not echo, and says its results in words:
// OK to each command but a dial, CONNECT when a call begins and NO CARRIER when it ends. With a
// carrier, every byte goes through unchanged, as fast as the line takes it.
#pragma once

#include "platform/bytes.h"

namespace tarrowyn::platform {

inline constexpr int kSerialPorts = 4;

// Raises DTR. `handler` is the port's interrupt: it is called during every wait, to move bytes.
using SerialHandler = void (*)();
void OpenSerialPort(SerialHandler handler);
void CloseSerialPort();

// While data terminal ready is low, the modem is hung up and deaf.
void SetDtr(bool ready);
bool CarrierDetect();

// How many of the bytes the port took.
std::size_t WriteSerial(ByteView bytes);
// What has arrived, up to `most` bytes. The rest is kept.
Bytes ReadSerial(std::size_t most);

}  // namespace tarrowyn::platform
