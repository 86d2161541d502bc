/*
 * Moves bytes between the platform's serial port and two in-memory queues, holding the sender back
 * with XOFF when the receive queue fills. OpenPort registers com_int, which fills modem_buff and
 * flushes outbuff; get_modem takes from the front of the one, and the send calls append to the
 * other. Those queues and the busy flag are shared by both directions.
 */
#include "common/link/modem/serial_driver.h"

#include <deque>

#include "common/display/clocks.h"
#include "common/link/escape.h"
#include "platform/comms/serial_port.h"
#include "platform/run_state.h"

namespace tarrowyn::link {
namespace {

// A full receive ring takes no more, and the rest waits in the modem.
constexpr std::size_t kReceiveRingBytes = 6000;
// Leaves 1500 of the 6000 bytes for what still arrives before the other end obeys.
constexpr std::size_t kXoffLevel = 4500;
constexpr std::size_t kTransmitLevel = 3000;

constexpr std::uint8_t kXon = 0x11;
constexpr std::uint8_t kXoff = 0x13;

constexpr std::chrono::milliseconds kByteTime{1};
constexpr int kHangUpMs = 250;

bool portstatus = false;
std::deque<std::uint8_t> modem_buff;
Bytes outbuff;
// An XOFF has gone out, and no XON since.
bool busy = false;
const platform::RunState atStart(portstatus, modem_buff, outbuff, busy);

void Transmit() {
    outbuff.erase(outbuff.begin(), outbuff.begin() + platform::WriteSerial(outbuff));
}

// Flow control goes ahead of whatever is waiting.
void SetBusy(bool nowBusy) {
    if (busy == nowBusy) return;
    busy = nowBusy;
    outbuff.insert(outbuff.begin(), busy ? kXoff : kXon);
    Transmit();
}

void com_int() {
    const Bytes arrived = platform::ReadSerial(kReceiveRingBytes - modem_buff.size());
    modem_buff.insert(modem_buff.end(), arrived.begin(), arrived.end());
    if (!arrived.empty() && modem_buff.size() >= kXoffLevel) SetBusy(true);
    Transmit();
}

void Queue(std::uint8_t ch) {
    while (outbuff.size() > kTransmitLevel) {
        if (EscPressed()) drop_dtr();
        // This wait lets com_int drain outbuff; after Esc, drop_dtr has emptied it, which also
        // ends the loop.
        mydelay(1);
    }
    outbuff.push_back(ch);
}

}  // namespace

PortResult OpenPort(int port, int speed) {
    // Comes before the checks, so a refused port or speed still closes an earlier port.
    Modem_Quit();
    calibrate();
    if (port < 1 || port > platform::kSerialPorts) return PortResult::BadPort;
    if (speed < 1 || speed > kFastestSpeed) return PortResult::BadSpeed;
    modem_buff.clear();
    busy = false;
    platform::OpenSerialPort(com_int);
    portstatus = true;
    return PortResult::Open;
}

void Modem_Quit() {
    if (!portstatus) return;
    portstatus = false;
    drop_dtr();
    platform::CloseSerialPort();
}

void send_char(std::uint8_t ch) {
    Queue(ch);
    Transmit();
}

// The pace is the clock's: after a sleep that was too long, the bytes that are due go together.
void send_block(ByteView data) {
    platform::Duration due = platform::Now();
    for (const std::uint8_t byte : data) {
        Queue(byte);
        due += kByteTime;
        // If the sleep until 1 ms ends at 6 ms, bytes two to six are only queued, and leave with
        // the seventh, due at 7 ms.
        if (due <= platform::Now()) continue;
        Transmit();
        platform::SleepUntil(due);
    }
    Transmit();
}

std::optional<std::uint8_t> get_modem() {
    if (modem_buff.empty()) return std::nullopt;
    const std::uint8_t byte = modem_buff.front();
    modem_buff.pop_front();
    // One byte taken is enough for an XON; an arrival that finds the ring still at kXoffLevel
    // sends XOFF again.
    SetBusy(false);
    return byte;
}

void purge_buffer() {
    while (get_modem()) {
    }
}

bool carrier() {
    return platform::CarrierDetect();
}

void drop_dtr() {
    platform::SetDtr(false);
    outbuff.clear();
    mydelay(kHangUpMs);
    platform::SetDtr(true);
}

}  // namespace tarrowyn::link
