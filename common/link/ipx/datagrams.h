// Datagrams of one size over IPX, to one station or to all. No game uses them yet.
//
// A user calls KVRPresent, opens a socket and calls InitESRPtrs; posts one KVRListenWithESR for
// each datagram that it wants, and polls MessageToProcess; and ends with DestructESRPtrs and
// KVRCloseSocket.
#pragma once

#include <array>
#include <optional>

#include "platform/comms/ipx_driver.h"

namespace tarrowyn::ipx {

using platform::ECB;
using platform::IpxCode;
using platform::IPXHeader;
using platform::IpxNode;
using platform::IpxSocket;
using platform::NWAddress;

using Datagram = std::array<std::uint8_t, 546>;

struct Message {
    Datagram data{};
    NWAddress sender;
    IpxSocket senderSocket = 0;
};

// Takes a second when the driver is there.
bool KVRPresent();

IpxCode KVROpenSocket(IpxSocket& socket);
IpxCode KVRDynamiclyOpenSocket(IpxSocket& socket);
void KVRCloseSocket(IpxSocket socket);

// The driver's own services.
std::optional<IpxNode> KVRGetLocalTarget(const NWAddress& address);
void KVRSendPacket(ECB& block);
bool KVRListenForPacket(ECB& block);
void KVRSchedSpecialEvent(ECB& block, int seconds);
IpxCode KVRCancelEvent(ECB& block);
std::uint16_t KVRClockTicks();
void KVRRelinquishControl();
int KVRObtainLocalConnectNum();
std::optional<NWAddress> KVRGetInternetAddress(int connection);

void KVRBroadCast(IpxSocket target, IpxSocket own, const Datagram& data);
// False when there is no route, and nothing was sent.
bool KVRSendMessage(IpxSocket target, IpxSocket own, const NWAddress& address,
                    const Datagram& data);

// Waits for one datagram; IpxCode::Cancelled when the time runs out.
IpxCode KVRListenNoESR(IpxSocket own, Datagram& data, int seconds);

// The receive queue, which fills during the program's waits. False when memory is short.
bool InitESRPtrs();
enum class Listening { Refused = 0, Posted = 1, NoMemory = 2 };
Listening KVRListenWithESR(IpxSocket own);
// What the driver calls with a completed listen of the queue's. It ignores any other block.
void ESR(ECB& block);
// Takes the oldest message.
std::optional<Message> MessageToProcess();
// Uses up the listens that are still posted, by sending to itself, and empties the queue.
void DestructESRPtrs(const NWAddress& ownAddress, IpxSocket own);

// Print every field, with its offset in the published layout.
void AnalyzeIPXHeader(const IPXHeader& header);
void AnalyzeECB(const ECB& block);

}  // namespace tarrowyn::ipx
