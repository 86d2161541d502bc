// Commands to the modem. Whether a call has succeeded shows in the carrier alone.
#pragma once

#include <string_view>

#include "common/link/modem/serial_driver.h"

namespace tarrowyn::link {

// Opens the port and resets the modem.
PortResult Modem_Init(int port, int speed);

// Both wait for the carrier, and give up on Esc. Dialling gives up after 45 seconds too.
// A "~" in the number is a pause.
bool Go_DialMode(std::string_view number);
bool Go_AnswerMode();

}  // namespace tarrowyn::link
