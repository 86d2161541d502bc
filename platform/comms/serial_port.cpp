/*
 * Plays the modem between the program's handler and a TelephoneLine. Interrupt polls the line,
 * puts a change of carrier into words and then calls the handler, which can move bytes with
 * ReadSerial and WriteSerial. Without a carrier, written bytes are gathered into commands; with
 * one, they go to the line.
 */
#include "platform/comms/serial_port.h"

#include <algorithm>
#include <string>

#include "platform/comms/telephone_line.h"
#include "platform/devices.h"
#include "platform/run_state.h"

namespace tarrowyn::platform {
namespace {

constexpr std::size_t kLongestCommand = 64;

SerialHandler serialHandler = nullptr;
bool dtr = false;
TelephoneLine line;
std::string command;
// The modem's words, which go to the port ahead of what the line brings.
Bytes results;
bool hadCarrier = false;
const RunReset atStart([] {
    CloseSerialPort();
    serialHandler = nullptr;
});

void Say(std::string_view result) {
    Append(results, BytesOf("\r\n" + std::string(result) + "\r\n"));
}

void Obey(std::string_view text) {
    if (text == "ATZ") line = {};
    if (text == "ATS0=1") line.Listen();
    if (text.starts_with("ATD")) {
        // The answer to a dial comes later, from Interrupt, when the carrier appears.
        line.Dial();
    } else {
        Say("OK");
    }
}

void TakeCommandByte(char c) {
    if (c == '\r') {
        Obey(std::exchange(command, {}));
    } else if (command.size() < kLongestCommand) {
        command += c;
    }
}

void Interrupt() {
    line.Poll();
    if (line.Connected() != hadCarrier) {
        hadCarrier = line.Connected();
        Say(hadCarrier ? "CONNECT" : "NO CARRIER");
    }
    serialHandler();
}

}  // namespace

void OpenSerialPort(SerialHandler handler) {
    // The handler must be set before the poll and must not be null, as Interrupt calls it
    // untested.
    serialHandler = handler;
    SetDtr(true);
    SetDevicePoll(Device::SerialPort, Interrupt);
}

void CloseSerialPort() {
    SetDevicePoll(Device::SerialPort, nullptr);
    SetDtr(false);
}

void SetDtr(bool ready) {
    dtr = ready;
    if (ready) return;
    line = {};
    command.clear();
    results.clear();
    // Forgotten here, so that Interrupt does not report NO CARRIER for a call that the program
    // itself ended.
    hadCarrier = false;
}

bool CarrierDetect() {
    return line.Connected();
}

std::size_t WriteSerial(ByteView bytes) {
    if (line.Connected()) return line.Send(bytes);
    for (const std::uint8_t byte : bytes) {
        // With DTR low the bytes are dropped, yet counted as taken.
        if (dtr) TakeCommandByte(static_cast<char>(byte));
    }
    return bytes.size();
}

Bytes ReadSerial(std::size_t most) {
    const auto said = results.begin() + static_cast<std::ptrdiff_t>(std::min(most, results.size()));
    Bytes bytes(results.begin(), said);
    results.erase(results.begin(), said);
    // CONNECT with its line ends is 11 bytes: with `most` at 8, the first read takes 8 and asks
    // the line for none, and the next takes 3 and up to 5 from the line.
    Append(bytes, line.Receive(most - bytes.size()));
    return bytes;
}

}  // namespace tarrowyn::platform
