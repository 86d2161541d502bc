// The serial port of a modem game. Its two rings fill and drain during the program's waits.
#pragma once

#include <optional>

#include "platform/bytes.h"

namespace tarrowyn::link {

inline constexpr int kFastestSpeed = 38400;

enum class PortResult { Open = 0, BadPort = -1, BadSpeed = -2 };

// Opens the port, with eight data bits, no parity and one stop bit.
PortResult OpenPort(int port, int speed);
// Hangs up and closes the port, if it is open.
void Modem_Quit();

// Waits while the transmit ring is nearly full; Esc in that wait hangs up.
void send_char(std::uint8_t ch);
// A byte every millisecond.
void send_block(ByteView data);

// The next received byte, without waiting.
std::optional<std::uint8_t> get_modem();
void purge_buffer();

bool carrier();
// Hangs up.
void drop_dtr();

}  // namespace tarrowyn::link
