/*
 * Carries packets between stations as UDP datagrams. Each wire has two sockets: its own, at a port
 * that the system picks, sends everything and receives what is meant for this node, while the
 * common one receives what is meant for every node. A node's six bytes are converted to a socket
 * address and back by plain copying.
 */
#include "platform/comms/ipx_wire.h"

#include <netinet/in.h>

#include <cstdlib>
#include <cstring>

#include "platform/comms/sockets.h"

namespace tarrowyn::platform {
namespace {

constexpr std::uint16_t kDefaultPort = 21300;
constexpr in_addr_t kLoopbackBroadcast = 0x7FFFFFFF;
// A longer datagram is cut off by recv; its header's Length then no longer matches, and the driver
// drops it.
constexpr std::size_t kLongestPacket = 1500;

sockaddr_in UdpAddress(in_addr_t host, std::uint16_t port) {
    return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(host)}};
}

sockaddr_in BroadcastAddress() {
    const char* const port = std::getenv("TARROWYN_IPX_PORT");
    return UdpAddress(kLoopbackBroadcast, port != nullptr ? std::atoi(port) : kDefaultPort);
}

sockaddr_in AddressOf(const IpxNode& node) {
    if (node == kEveryNode) return BroadcastAddress();
    sockaddr_in address{.sin_family = AF_INET};
    std::memcpy(&address.sin_addr, node.data(), sizeof address.sin_addr);
    std::memcpy(&address.sin_port, &node[sizeof address.sin_addr], sizeof address.sin_port);
    return address;
}

IpxNode NodeOf(const Descriptor& socket) {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    // The socket was bound to port 0, so only the system knows the port that it got.
    getsockname(socket.Number(), reinterpret_cast<sockaddr*>(&address), &size);
    IpxNode node{};
    std::memcpy(node.data(), &address.sin_addr, sizeof address.sin_addr);
    std::memcpy(&node[sizeof address.sin_addr], &address.sin_port, sizeof address.sin_port);
    return node;
}

Descriptor BoundSocket(const sockaddr_in& address, int option) {
    Descriptor socket = NewSocket(AF_INET, SOCK_DGRAM);
    // This must precede bind: without SO_REUSEADDR by then, a second station could not share the
    // common port.
    SetOption(socket, SOL_SOCKET, option);
    const auto* const generic = reinterpret_cast<const sockaddr*>(&address);
    return bind(socket.Number(), generic, sizeof address) == 0 ? std::move(socket) : Descriptor();
}

}  // namespace

std::optional<IpxWire> IpxWire::Open() {
    IpxWire wire;
    wire.own_ = BoundSocket(UdpAddress(INADDR_LOOPBACK, 0), SO_BROADCAST);
    wire.common_ = BoundSocket(BroadcastAddress(), SO_REUSEADDR);
    if (!wire.own_ || !wire.common_) return std::nullopt;
    wire.ownNode_ = NodeOf(wire.own_);
    return wire;
}

bool IpxWire::Reaches(const IpxNode& node) {
    return node == kEveryNode || node.front() == IN_LOOPBACKNET;
}

bool IpxWire::Send(const IpxNode& node, ByteView packet) const {
    const sockaddr_in address = AddressOf(node);
    // Reaches is tested before sendto, so a node outside 127.x.x.x gets nothing sent.
    return Reaches(node) && sendto(own_.Number(), packet.data(), packet.size(), 0,
                                   reinterpret_cast<const sockaddr*>(&address), sizeof address) > 0;
}

std::optional<Bytes> IpxWire::Receive() const {
    Bytes packet(kLongestPacket);
    for (const Descriptor* const socket : {&own_, &common_}) {
        const ssize_t size = recv(socket->Number(), packet.data(), packet.size(), 0);
        // An empty datagram, of size 0, is returned as a packet, so a caller's loop goes on to
        // those behind it.
        if (size < 0) continue;
        packet.resize(size);
        return packet;
    }
    return std::nullopt;
}

}  // namespace tarrowyn::platform
