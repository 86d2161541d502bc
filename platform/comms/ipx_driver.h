// A stand-in for the IPX driver of a local network, for stations on this machine.
// The driver completes its blocks during the program's waits.
#pragma once

#include <optional>

#include "platform/comms/ipx_header.h"

namespace tarrowyn::platform {

enum class IpxCode : std::uint8_t {
    Success = 0x00,
    Cancelled = 0xFC,
    BadPacket = 0xFD,
    Undeliverable = 0xFE,
    Failure = 0xFF,  // no driver, a socket that is taken or not open, a block that is not in use
};

enum class IpxUse : std::uint8_t { Free = 0x00, Scheduled = 0xFD, Listening = 0xFE };

// An event control block: one request to the driver. It must stay where it is while it is in use.
struct ECB {
    // For the user's own chains of blocks; the driver leaves it alone.
    ECB* LinkAddress = nullptr;
    // Called when the request is complete, but not when it is cancelled.
    void (*EventServiceRoutine)(ECB&) = nullptr;
    IpxUse InUseFlag = IpxUse::Free;
    IpxCode CompletionCode = IpxCode::Success;
    IpxSocket SocketNumber = 0;
    // The driver's workspaces, of which this driver needs none.
    std::array<std::uint8_t, 4> UnionArea{};
    std::array<std::uint8_t, 12> DriverWorkSpace{};
    // The node to hand a packet to, or the one that it came from.
    IpxNode ImmediateAddress{};
    // The packet lies in the first FragmentCount of these, one after the other.
    int FragmentCount = 0;
    std::array<std::span<std::uint8_t>, 2> FragmentDescriptor;
};

namespace ipx {

// Starts the driver unless it runs; false when it cannot.
bool Install();

// A `socket` of 0 becomes one of the driver's choosing.
IpxCode OpenSocket(IpxSocket& socket);
// Cancels the socket's blocks too.
void CloseSocket(IpxSocket socket);

// The node that forwards to `address`; nothing without a route.
std::optional<IpxNode> GetLocalTarget(const NWAddress& address);

// Fills in the header's checksum, length and source, and sends the packet.
void SendPacket(ECB& block);
// The block takes one packet for its socket. A packet that finds no block is lost.
IpxCode ListenForPacket(ECB& block);
void ScheduleEvent(ECB& block, int ticks);
IpxCode CancelEvent(ECB& block);

// Counts ticks, and wraps round.
std::uint16_t IntervalMarker();
// A short wait.
void RelinquishControl();

// There is no file server, so a station knows of one connection, its own; 0 without the driver.
int ConnectionNumber();
std::optional<NWAddress> InternetAddress(int connection);

}  // namespace ipx
}  // namespace tarrowyn::platform
